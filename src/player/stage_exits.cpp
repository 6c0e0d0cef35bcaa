/*
 * Ends the stage, either after the song or through the back key's fade. Until the song is over,
 * obj_sound_stop applies the pause flag to audio and recorder on each update. The fade's existence
 * also tells TakeButton to hold back restarts.
 */
#include "player/stage_exits.h"

#include "core/rooms.h"
#include "player/take_button.h"

namespace player {
namespace {

constexpr int menu_alarm = 0;
constexpr int frames_to_menu = 10;

}  // namespace

void obj_sound_stop::on_update() {
  if (song_is_over()) {
    world().create<kembali_kemenu>({});
    world().destroy(self());
  }
  if (state_.jalan) {
    audio_.pause_all();
  } else {
    audio_.resume_all();
  }
  recorder_.set_paused(state_.jalan);
}

bool obj_sound_stop::song_is_over() const {
  // A paused song still counts as playing, so pausing does not end the stage.
  if (state_.kecepatanlagu && audio_.is_playing(*state_.kecepatanlagu)) {
    return false;
  }
  const auto* button = world().find<TakeButton>();
  return button == nullptr || !button->expects_silence();
}

void kembali_kemenu::on_create() { set_alarm(menu_alarm, frames_to_menu); }

void kembali_kemenu::on_alarm(int /*alarm*/) { world().go_to_room(core::room_menu); }

void obj_kembali::on_key_released(runtime::Key key) {
  // A second fade would take the already lowered gain as its starting point.
  if (key == runtime::key::back && !world().exists<obj_background_kembali>()) {
    world().create<obj_background_kembali>({}, audio_);
  }
}

void obj_background_kembali::on_update() {
  --a;
  // Uses b before it drops, so the first update keeps the full gain and the 51st reaches 0, just
  // as a becomes -1 and the room changes.
  audio_.set_master_gain(gain_before_ * b / steps);
  --b;
  if (a < 0) {
    world().go_to_room(core::room_load_ads5);
  }
}

void obj_background_kembali::on_draw(runtime::Canvas& canvas) {
  canvas.alpha = static_cast<double>(a) / steps;
  canvas.colour = runtime::Colour::white;
}

}  // namespace player
