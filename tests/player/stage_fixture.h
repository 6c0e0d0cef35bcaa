#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "support/phone.h"

namespace player {

class Stage : public testing::Test, public support::Phone {
 protected:
  static constexpr runtime::Point pause_button{794, 350};
  static constexpr runtime::Point take_button{794, 452};

  /// The next frame is the stage's first.
  void open(int song = 1) {
    launch();
    enter_stage_with(song);
  }

  void open_in_playback_mode(int song = 1) {
    launch();
    state().hapustmblrecord = true;
    enter_stage_with(song);
  }

  /// Each life of the stage adds its virtual key anew, and so overwrites `q`.
  std::optional<int> step_until_restart() {
    state().q = 0;
    return step_until([this] { return state().q != 0; }, 60);
  }

  /// Whether the speaker sounds during the next half second.
  bool is_audible() {
    const auto loud = [this] {
      return std::ranges::any_of(heard, [](float sample) { return std::abs(sample) > 0.01; });
    };
    step(3);
    return step_until(loud, 15).has_value();
  }
};

}  // namespace player
