/*
 * Publishes the song's position and shifts the song against the voice by briefly changing its
 * pitch. A nudge sets the pitch and a one-frame alarm, whose handler restores normal speed.
 */
#include "player/track_clock.h"

#include "player/playback_controller.h"
#include "runtime/world.h"

namespace player {
namespace {

constexpr int pitch_alarm = 0;
// Held for one frame, either moves the song by half a frame.
constexpr double pitch_ahead = 1.5;
constexpr double pitch_behind = 0.5;

}  // namespace

void obj_syncrone::on_alarm(int /*alarm*/) { set_pitch(1); }

void obj_syncrone::on_key_pressed(runtime::Key key) {
  if (key == runtime::key::page_up) {
    nudge(+1, pitch_ahead);
  } else if (key == runtime::key::page_down) {
    nudge(-1, pitch_behind);
  }
}

void obj_syncrone::on_update() {
  state_.track = state_.kecepatanlagu ? audio_.track_position(*state_.kecepatanlagu) : 0;
}

void obj_syncrone::nudge(int direction, double pitch) {
  auto* controller = world().find<Obj_Play>();
  // Nudges need a playback controller and a song clock past 0, so they do nothing while recording.
  if (controller != nullptr && state_.waktu > 0) {
    // Two nudges ahead and one behind show 1, a net shift of half a frame.
    controller->kecepatan += direction;
    set_pitch(pitch);
    set_alarm(pitch_alarm, 1);
  }
}

void obj_syncrone::set_pitch(double pitch) {
  if (state_.kecepatanlagu) {
    audio_.set_pitch(*state_.kecepatanlagu, pitch);
  }
}

}  // namespace player
