// Sings every song from the tap in the menu to the return there, through the real mixer.

#include <gmock/gmock.h>

#include <algorithm>

#include "core/sheet_layout.h"
#include "menu/list_layout.h"
#include "support/phone.h"

namespace app {
namespace {

constexpr double frame_seconds = 1.0 / runtime::frames_per_second;
// Between the top decoration and the bottom edge.
constexpr double highest_readable_row = 60;
constexpr double lowest_readable_row = 455;

class Singing : public testing::TestWithParam<int>, public support::Phone {
 protected:
  /// Calls `check` in every frame in which the song plays, with the seconds heard so far.
  void sing(double last_cue, const std::function<void(double)>& check) {
    ASSERT_EQ(step_until_room(core::room3), 300);
    step();
    double seconds = 0;
    // Ends when the song falls silent. HasFailure() is needed because an ASSERT inside `check`
    // leaves only the lambda and would otherwise fail again in every later frame.
    for (; mixer->playing_count() == 1 && !HasFailure(); seconds += frame_seconds, step()) {
      ASSERT_NEAR(state().waktu, seconds, 0.01);
      check(seconds);
    }
    // The song must outlast its last cue, or the checks for that cue would never have run.
    EXPECT_GT(seconds, last_cue);
    EXPECT_EQ(step_until_room(core::room_menu), 10);
  }

  // The first tap on the row starts the download, the second picks the song once its file is
  // there.
  void download_and_pick(double row_y) {
    fetch_catalog();
    tap_row(row_y);
    finish_downloads();
    tap_row(row_y);
  }

  /// Each cue begins a row, which is to stand on the band once the view has glided there.
  void sing_row_by_row(const std::string& text, std::vector<double> cues, double allowed_delay) {
    // lower_bound() below needs the cues in order of time.
    std::ranges::sort(cues);
    const auto rows = runtime::TextLayout(*face, core::font0, text, core::wrap_width).row_count();
    const auto top_of_row_sung_at = [&](double seconds) {
      // Counts the cues before the given time; the last of them began the row being sung. With
      // three cues passed, that is row 2, two line separations below the sheet's top. Subtracting
      // the view's top turns this into a height on the screen.
      const auto begun = std::ranges::lower_bound(cues, seconds) - cues.begin();
      return core::downloaded_sheet.top + core::downloaded_sheet.line_separation * (begun - 1.0) -
             world().view().y;
    };
    ASSERT_FALSE(cues.empty());
    // Up to two rows may go without a cue of their own.
    ASSERT_GE(cues.size() + 2, rows);
    sing(cues.back(), [&](double seconds) {
      // Three limits hold in each frame: the row being sung has not risen above 260, the row sung
      // `allowed_delay` ago has already reached it, and a row that has just begun is at least
      // readable while the view still glides. The 0.01 is the tolerance given to `waktu` above.
      ASSERT_GE(top_of_row_sung_at(seconds + 0.01), 260) << seconds;
      ASSERT_LE(top_of_row_sung_at(seconds - allowed_delay), 260) << seconds;
      ASSERT_LE(top_of_row_sung_at(seconds), lowest_readable_row) << seconds;
    });
  }
};

using MenuSong = Singing;
using ExtraSong = Singing;
using OnlineSlot = Singing;

TEST_P(MenuSong, ThePointerReachesEveryWordInTimeAndInView) {
  const auto& cues = book.songs[GetParam()].pointer;
  launch();
  tap_song_button(GetParam());

  auto next = cues.begin();
  sing(cues.back().time, [&](double seconds) {
    const auto pointer = screen.picture(core::pointer);
    if (seconds < cues.front().time - 0.01) {
      ASSERT_FALSE(pointer);
    }
    // Each cue is checked once, in the first frame that comes within a frame of 0.05 s after it,
    // which gives the pointer that long to arrive.
    if (next == cues.end() || seconds < next->time + 0.05 - frame_seconds) {
      return;
    }
    ASSERT_TRUE(pointer) << seconds;
    const runtime::Point tip = pointer->area.corner() + core::pointer.origin;
    EXPECT_EQ(tip.x, next->x) << seconds;
    // The picture's area is relative to the view and the cue's y to the room, so the view's top is
    // added.
    EXPECT_NEAR(tip.y + world().view().y, next->y, 1e-6) << seconds;
    // Looks for the lyrics' row under the tip: with the tip at 200, one whose corner lies between
    // 200 and 258.
    const auto row = std::ranges::find_if(screen.rows, [&](const auto& drawn) {
      return drawn.font == core::font0 && drawn.corner.y > tip.y && drawn.corner.y < tip.y + 58;
    });
    ASSERT_NE(row, screen.rows.end()) << seconds;
    EXPECT_GE(row->corner.y, highest_readable_row) << seconds;
    EXPECT_LE(row->corner.y, lowest_readable_row) << seconds;
    ++next;
  });
  // A cue left over means that the song ended before the pointer was checked there.
  EXPECT_EQ(next, cues.end());
}

TEST_P(ExtraSong, TheSungRowStaysOnTheBand) {
  const core::Song& song = book.songs[GetParam()];
  launch();
  download_and_pick(menu::extra_song_row_y(GetParam()));

  std::vector<double> cues;
  cues.reserve(song.scroll.size());
  for (const core::song_cue& cue : song.scroll) {
    cues.push_back(cue.time);
  }
  // The first cue's clock is taken to hold for the whole song.
  const bool whole_seconds = song.scroll.front().clock == core::CueClock::gerak;
  // `gerak` starts to count a frame before the song does.
  for (double& cue : cues) {
    cue -= whole_seconds ? frame_seconds : 0;
  }
  // A clock that counts whole seconds can notice a cue up to a second late, hence the wider
  // allowance.
  sing_row_by_row(song.text, cues, whole_seconds ? 1.4 : 0.35);
}

TEST_P(OnlineSlot, TheSungRowStaysOnTheBand) {
  launch();
  download_and_pick(menu::slot_row_y(GetParam()));

  std::vector<double> cues;
  // The cues come from the file that the download left on the phone, so this must follow
  // download_and_pick().
  const auto times = files.read_ini("algoritma" + std::to_string(GetParam()) + ".ini", "global");
  for (const auto& [key, time] : *times) {
    cues.push_back(std::stod(time));
  }
  // Unused entries may be parked beyond the song's end.
  std::erase_if(cues, [](double time) { return time >= 500; });
  sing_row_by_row(state().tex[GetParam()], cues, 0.35);
}

// Range() leaves out its end, hence the + 1; the online slots below are likewise 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(All, MenuSong, testing::Range(1, core::last_menu_song + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, ExtraSong,
                         testing::Range(core::first_extra_song, core::last_song + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(All, OnlineSlot, testing::Range(1, 4), testing::PrintToStringParamName());

}  // namespace
}  // namespace app
