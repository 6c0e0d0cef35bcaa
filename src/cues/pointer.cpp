#include "cues/pointer.h"

#include "core/assets.h"
#include "core/rooms.h"

namespace cues {

void object100::on_create() {
  self().sprite = &core::pointer;
  self().layer = core::layer::pointer;
  self().visible = !state_.versi2 && !state_.versi3;
}

void object100::on_update() {
  // Of the cues that have passed, the one listed last wins, whatever its time.
  for (int song = 1; song <= core::last_menu_song; ++song) {
    if (!state_.v[song]) {
      continue;
    }
    for (const core::pointer_cue& cue : book_.songs[song].pointer) {
      if (state_.waktu > cue.time) {
        self().position = {static_cast<double>(cue.x), static_cast<double>(cue.y)};
      }
    }
  }
}

}  // namespace cues
