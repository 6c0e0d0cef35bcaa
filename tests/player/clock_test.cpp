/*
 * Checks the clocks of the stage: the seconds in waktu, the count in gerak and the elapsed time on
 * the screen. The Stage fixture opens a song and steps through frames, by default 30 to a second,
 * and the tests compare the clocks after slow frames, pauses, restarts and time away. The frame
 * numbers matter, since a tick may fall just before or within a pause.
 */
#include "player/frame_clock.h"
#include "player/stage_fixture.h"

namespace player {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Clocks : public Stage {
 protected:
  // The line is drawn as four separate texts, the first four in this font.
  std::string elapsed_time() {
    const auto texts = screen.texts(core::font1);
    return texts.at(0) + texts.at(1) + texts.at(2) + texts.at(3);
  }
};

TEST_F(Clocks, TheTrackClockFollowsTheAudioThroughSlowFramesPausesAndTimeAway) {
  open();
  // The first frame does not move the clock, so 31 frames make one second.
  step(31);
  EXPECT_NEAR(state().waktu, 1, 0.005);
  step(5, 200ms);
  EXPECT_NEAR(state().waktu, 2, 0.005);
  go_away_and_return();
  EXPECT_NEAR(state().waktu, 2, 0.005);

  press_and_release('K');
  const double paused_at = state().waktu;
  EXPECT_FALSE(is_audible());
  // More than 13 s of pause must neither move the clock nor end the stage.
  step(400);
  EXPECT_EQ(room(), core::room3);
  EXPECT_NEAR(state().waktu, paused_at, 0.005);
  press_and_release('K');
  step(30);
  EXPECT_NEAR(state().waktu, paused_at + 1, 0.005);
}

// This clock adds a fixed amount for a regular frame, 0.03334, so 30 of them give 1.0002 and not
// 1. A frame of 50 ms counts one and a half times that, 0.05001.
TEST_F(Clocks, TheFrameClockFollowsRealTimeThroughThePauseButNotTheTimeAway) {
  launch();
  lay_out_room([&] {
    world().create<object46>({});
    world().create<object93>({}, state());
    world().create<obj_lag>({}, state());
  });
  step(31);
  EXPECT_NEAR(state().waktu, 1.0002, 1e-6);
  state().jalan = true;
  step(1, 50ms);
  go_away_and_return();
  EXPECT_NEAR(state().waktu, 1.0002 + 0.03334 + 0.05001, 1e-6);
  step();
  EXPECT_NEAR(state().waktu, 1.0002 + 0.03334 + 2 * 0.05001, 1e-6);

  step(51);  // The tick of frame 60 is skipped.
  state().jalan = false;
  step(5);
  EXPECT_THAT(screen.texts(), ElementsAre("2", "0"));

  lay_out_room([&] {
    world().create<object46>({60, 0});
    world().create<sound_track>({}, state());
  });
  step(31);
  EXPECT_NEAR(state().waktu, 2.004, 1e-6);
}

// The display ticks at multiples of 30 frames. The tick at 60 falls into the pause from frame 40
// to 85 and is lost, so frame 90 shows the second 2. The second of gerak starts afresh on
// resuming, so its next count comes at 85 + 30 = 115.
TEST_F(Clocks, APauseRestartsTheSecondOfGerakButNotThatOfTheDisplay) {
  open();
  step(38);
  press_and_release('K');  // Frame 40.
  step(43);
  tap(pause_button);  // Frame 85.
  step(4);
  EXPECT_EQ(elapsed_time(), "Waktu = 00:01");
  step();
  EXPECT_EQ(elapsed_time(), "Waktu = 00:02");
  step(24);
  EXPECT_EQ(state().gerak, 1);
  step();
  EXPECT_EQ(state().gerak, 2);

  // Because of the lost tick, a full minute shows at frame 61 * 30 = 1830.
  step(1830 - 115 - 1);
  EXPECT_EQ(elapsed_time(), "Waktu = 00:59");
  step();
  EXPECT_EQ(elapsed_time(), "Waktu = 01:00");
  EXPECT_EQ(screen.texts(core::font1).at(4), "5.1");
  EXPECT_EQ(screen.texts(core::font1).at(5), runtime::number_text(state().waktu));
}

TEST_F(Clocks, AStageThatStartsPausedCountsOnceResumed) {
  launch();
  state().jalan = true;
  enter_stage_with(1);
  step(68);
  EXPECT_EQ(state().waktu, 0);
  press_and_release('K');
  step(30);
  EXPECT_EQ(elapsed_time(), "Waktu = 00:01");
  EXPECT_EQ(state().gerak, 1);
}

TEST_F(Clocks, EveryStartOfTheSongBeginsAtTheTopOfTheSheet) {
  for (const int song : {3, 52}) {
    open(song);
    step(600);
    ASSERT_GT(world().view().y, 0);
    press('Q');
    step_until_restart();
    step(30);
    EXPECT_EQ(state().gerak, 1);
    EXPECT_EQ(world().view().y, 0);

    press('Q');
    step_until_restart();
    // This stage is in playback mode and waits for its start press, so neither these frames nor a
    // pause may count.
    step(600);
    press_and_release('K');
    press_and_release('K');
    step(45);
    EXPECT_EQ(state().gerak, 0);
    press('Q');
    // The song comes 8 frames after the press, and its first second is full 30 frames later.
    step(8 + 29);
    EXPECT_EQ(state().gerak, 0);
    step();
    EXPECT_EQ(state().gerak, 1);
    EXPECT_EQ(world().view().y, 0);
  }
}

TEST_F(Clocks, ThePauseButtonWorksFarDownTheSheetAndApartFromTheRecordButton) {
  // Set before the stage opens, so that the sheet is already far down when the buttons are tapped.
  book.songs[1].scroll = {{0, core::CueClock::waktu, core::Comparison::at_least, 7000, 2}};
  open();
  step(20);
  const runtime::Rect button = screen.picture(core::sprite5)->area;
  // The first and the last pixel of the button must both respond. The second tap undoes the first,
  // so the stage runs again below.
  for (const auto corner :
       {button.corner(), runtime::Point{button.right() - 1, button.bottom() - 1}}) {
    const bool paused = state().jalan;
    tap(corner);
    EXPECT_NE(state().jalan, paused);
    EXPECT_EQ(screen.picture(core::sprite5)->frame, paused ? 0 : 1);
    EXPECT_FALSE(state().bisarecord);
  }
  tap({button.x + 30, 415});
  EXPECT_TRUE(state().bisarecord);
  EXPECT_FALSE(state().jalan);
}

}  // namespace
}  // namespace player
