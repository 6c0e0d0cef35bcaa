#include "player/take_button.h"

#include "player/stage_exits.h"
#include "runtime/world.h"

namespace player {

void TakeButton::on_update() {
  // Not in the alarm itself: the back key may begin the fade later in the same frame.
  if (restart_due_ && !stage_is_fading()) {
    world().restart_room();
  }
}

void TakeButton::silence_and_restart(int alarm, int frames) {
  audio_.stop_all();
  set_alarm(alarm, frames);
  restart_pending_ = true;
}

bool TakeButton::stage_is_fading() const { return world().exists<obj_background_kembali>(); }

void TakeButton::line_voice_up_with_song() {
  if (state_.kecepatanlagu) {
    recorder_.line_up_with(*state_.kecepatanlagu);
  }
}

}  // namespace player
