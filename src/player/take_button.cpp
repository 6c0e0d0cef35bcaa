#include "player/take_button.h"

#include "player/stage_exits.h"
#include "runtime/world.h"

namespace player {

void TakeButton::silence_and_restart(int alarm, int frames) {
  audio_.stop_all();
  set_alarm(alarm, frames);
  restart_pending_ = true;
}

void TakeButton::restart() {
  if (!stage_is_fading()) {
    world().restart_room();
  }
}

bool TakeButton::stage_is_fading() const { return world().exists<obj_background_kembali>(); }

void TakeButton::line_voice_up_with_song() {
  if (state_.kecepatanlagu) {
    recorder_.line_up_with(*state_.kecepatanlagu);
  }
}

}  // namespace player
