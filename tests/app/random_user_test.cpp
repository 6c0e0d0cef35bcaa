/*
 * Plays a long random session and checks rules that must hold in every frame, then looks for
 * leaks. The test runs rounds of act(), each ended by return_to_menu(), so that descriptors and
 * memory are measured in the same quiet state. Meanwhile check_frame() runs after the frames and
 * counts in `seen` how often the interesting states came up, which proves at the end that the
 * session really reached them.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <map>
#include <random>

#include "core/file_names.h"
#include "menu/list_layout.h"
#include "support/phone.h"

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t frames_to_run = 200'000;

/// Taps, drags, types and walks away at random, on a slow phone with a bad connection.
class RandomUser : public testing::Test, public support::Phone {
 protected:
  RandomUser() {
    after_frame = [this] { check_frame(); };
  }

  // Of 100 rolls, 15 tap anywhere, 5 drag, 3 leave the app, 5 make one frame of up to 400 ms and
  // 17 just let time pass. The remaining 55 depend on the room.
  void act() {
    const int roll = pick(0, 99);
    if (roll < 15) {
      // The ranges start below zero, so some taps miss the screen.
      tap({1.0 * pick(-20, 870), 1.0 * pick(-20, 520)});
    } else if (roll < 20) {
      drag(pick(0, 500), pick(-1500, 2000));
    } else if (roll < 23) {
      go_away_and_return(pick(1, 300) * 1ms);
    } else if (roll < 28) {
      step(1, pick(1, 400) * 1ms);
    } else if (roll < 45) {
      step(pick(1, 30));
    } else if (room() == core::room_menu) {
      use_menu();
    } else if (room() == core::room3) {
      use_stage();
    } else {
      step(60);
    }
  }

  /// From wherever the user has got to, the back key leads to a menu that takes taps.
  void return_to_menu() {
    step(10);  // For the keys that still wait their turn.
    // A loading screen may be under way, and it has to lead to the stage or the menu before the
    // back key is of use.
    step_until([this] { return room() == core::room3 || room() == core::room_menu; });
    if (room() == core::room3) {
      press_and_release(runtime::key::back);
      ASSERT_TRUE(step_until_room(core::room_menu, 150));
    }
    finish_downloads();
    finish_downloads();
    // A failed ASSERT leaves only this method, so the test's loops also ask HasFailure().
    ASSERT_EQ(state().bisadownload99, 0);
  }

  // Both ends are included. The generator's fixed seed makes a run repeat the same sequence of
  // picks.
  int pick(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }

  /// How many frames each state of interest was seen in.
  std::map<std::string, int> seen;

 private:
  void use_menu() {
    const bool online = pick(0, 1) == 0;
    const int number = online ? pick(1, 4) : pick(31, 34);
    const std::string file = online ? core::slot_audio_file(number) : core::extra_song_file(number);
    // Four of ten picks fall through to a tap on a row, two finish the downloads, and the other
    // four cases get one each.
    switch (pick(0, 9)) {
      case 0:
        tap_song_button(pick(1, core::last_menu_song));
        break;
      case 1:
        network.connected = pick(0, 3) != 0;
        break;
      case 2:
        host.answer_with(file, pick(0, 1) == 0 ? 200 : 503);
        // One answer in three breaks off midway; the others are let through, with status 200 or
        // 503.
        pick(0, 2) == 0 ? host.cut_short(file) : host.release(file);
        break;
      case 3:
        // Transfers end first, so that the file is not removed from under one still in progress.
        network.finish_transfers();
        std::filesystem::remove(folder / file);
        break;
      case 4:
      case 5:
        finish_downloads();
        break;
      default:
        tap_row(online ? menu::slot_row_y(number) : menu::extra_song_row_y(number));
    }
  }

  void use_stage() {
    const std::array<runtime::Key, 10> keys{'Q',
                                            'Q',
                                            'Q',
                                            'Q',
                                            'K',
                                            'R',
                                            'T',
                                            runtime::key::page_up,
                                            runtime::key::page_down,
                                            runtime::key::down};
    microphone.fails_to_open = pick(0, 9) == 0;
    // The back key comes about once in 60 presses, which keeps the user on stage long enough to
    // record and play back. 'Q' fills four of the ten places and so is picked most often.
    press(pick(0, 59) == 0 ? runtime::key::back : keys.at(pick(0, keys.size() - 1)));
  }

  void check_frame() {
    SCOPED_TRACE(world().frame_number());
    EXPECT_LE(mixer->playing_count(), 1);
    // The microphone may be open only on stage and while recording.
    if (microphone.is_open()) {
      EXPECT_TRUE(room() == core::room3 && state().bisarecord);
    }
    if (room() == core::room_menu) {
      EXPECT_EQ(world().canvas().alpha, 1);
      EXPECT_EQ(mixer->master_gain(), 1);
      EXPECT_EQ(mixer->playing_count(), 0);
    }
    const bool sounds = mixer->playing_count() == 1;
    // Adding false still creates the entry, so a state that never came up stays in the map with 0
    // and fails the final check instead of going unnoticed.
    seen["recording"] += microphone.is_open();
    seen["playback"] += state().hapustmblrecord && sounds;
    seen["interrupted playback"] += state().posisi;
    seen["extra song"] += state().versi2 && sounds;
    seen["online slot"] += state().versi3 && sounds;
    seen["failed take"] += screen.row("Gagal Record").has_value();
    seen["failed download"] += screen.row("Download Gagal").has_value();
  }

  std::mt19937 random_{1};
};

/// Sockets come and go with the connections that are kept for reuse, and are counted apart.
int open_descriptors(std::filesystem::file_type type) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // A descriptor can close between being listed and being looked at. With an error code the call
    // doesn't throw, and such an entry is simply not counted.
    std::error_code closed_meanwhile;
    count += entry.status(closed_meanwhile).type() == type ? 1 : 0;
  }
  return count;
}

TEST_F(RandomUser, BreaksNothingAndLeaksNothing) {
  using std::filesystem::file_type;
  network.connected = true;
  launch();

  std::optional<int> files_at_first;
  std::optional<std::size_t> memory_when_warm;
  while (world().frame_number() < frames_to_run && !HasFailure()) {
    for (int actions = pick(50, 500); actions > 0 && !HasFailure(); --actions) {
      act();
    }
    return_to_menu();
    // Empties the log, which would otherwise grow with the session and look like a leak.
    log.take();

    const int open_files = open_descriptors(file_type::regular);
    // In the first round the count is compared with itself and passes; from then on the first
    // count is the limit.
    EXPECT_LE(open_files, files_at_first.value_or(open_files));
    files_at_first = files_at_first.value_or(open_files);
    EXPECT_LT(open_descriptors(file_type::socket), 100);
    // The baseline is taken after 20,000 frames, a tenth of the run, so that what is allocated
    // once and kept doesn't count as growth.
    if (!memory_when_warm && world().frame_number() > frames_to_run / 10) {
      memory_when_warm = mallinfo2().uordblks;
    }
  }
  // Allows a million bytes more in use than at the baseline.
  EXPECT_LT(mallinfo2().uordblks, memory_when_warm.value_or(0) + 1'000'000);
  EXPECT_THAT(seen, testing::Each(testing::Pair(testing::_, testing::Gt(100))));
}

}  // namespace
}  // namespace app
