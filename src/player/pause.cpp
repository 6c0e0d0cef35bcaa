/*
 * Flips the shared pause flag jalan and holds the seconds count gerak while it is set. The key and
 * the tap area both go through toggle_pause, so they have the same effects. The count's alarm does
 * not repeat by itself and has to be armed again through begin_second.
 */
#include "player/pause.h"

#include "core/assets.h"
#include "core/rooms.h"
#include "core/start_up.h"
#include "player/playback_controller.h"

namespace player {
namespace {

constexpr int tick_alarm = 0;
constexpr runtime::Key pause_key = 'K';

void toggle_pause(core::SharedState& state, runtime::World& world) {
  state.jalan = !state.jalan;
  if (state.jalan) {
    core::script0();
  } else if (auto* counter = world.find<obj_pause>()) {
    // A second cut short by the pause starts over in full.
    counter->begin_second();
  }
}

}  // namespace

void obj_pause::on_alarm(int /*alarm*/) {
  const auto* controller = world().find<Obj_Play>();
  const bool awaiting_song = controller != nullptr && !controller->song_started();
  // Otherwise the alarm lapses, until toggle_pause or Obj_Play::start_song arms it again.
  if (!state_.jalan && !awaiting_song) {
    ++state_.gerak;
    begin_second();
  }
}

void obj_pause::on_key_released(runtime::Key key) {
  if (key == pause_key) {
    toggle_pause(state_, world());
  }
}

void obj_pause::count_from_zero() {
  state_.gerak = 0;
  begin_second();
}

void obj_pause::begin_second() { set_alarm(tick_alarm, runtime::frames_per_second); }

void pasu_ya::on_create() { self().sprite = &core::pause_strip; }

void pasu_ya::on_touch_released() { toggle_pause(state_, world()); }

void obj_draw_pause::on_create() { self().layer = core::layer::controls; }

void obj_draw_pause::on_draw(runtime::Canvas& canvas) {
  pin_to_view(view_offset);
  canvas.draw_sprite(core::sprite5, state_.jalan ? 1 : 0, self().position);
}

}  // namespace player
