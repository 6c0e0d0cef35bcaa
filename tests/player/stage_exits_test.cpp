/*
 * Steps a stage frame by frame and counts the frames until it gives way to another room. A song
 * that ends or cannot start leads to the menu, the back key through a fade to `room_load_ads5`.
 * The tests open a stage, disturb it and check the count, so a fade or wait that starts over shows
 * up as a wrong number.
 */
#include "player/stage_fixture.h"

namespace player {
namespace {

class StageExits : public Stage {
 protected:
  /// The next frame is the stage's first.
  void open_with_short_song() {
    launch();
    const auto& song = book.songs[31];
    state().lagu[31] = runtime::Sound{KARAOKE_HOST_DIR "/" + song.audio, song.scroll.front().time};
    state().v[31] = state().versi2 = true;
    enter_stage();
  }

  // Takes one frame first, since before the stage's first frame silence does not mean that the
  // song is over. An empty result orders below every number, so it fails a greater-than check.
  std::optional<int> step_until_silence() {
    step();
    return step_until([this] { return mixer->playing_count() == 0; }, 1200);
  }
};

TEST_F(StageExits, TheMenuComesTenFramesAfterTheSongEnds) {
  open_with_short_song();
  EXPECT_GT(step_until_silence(), 30);
  EXPECT_EQ(step_until_room(core::room_menu), 10);
}

TEST_F(StageExits, ASongThatCannotBePlayedOrNoSongEndsTheStageAtOnce) {
  launch();
  enter_stage();
  EXPECT_EQ(step_until_room(core::room_menu), 11);

  put_file("song1.ogg", "no audio");
  state().ol[1] = state().versi3 = true;
  state().song[1] = runtime::Sound{folder / "song1.ogg"};
  enter_stage();
  EXPECT_EQ(step_until_room(core::room_menu), 11);
}

TEST_F(StageExits, TheBackKeyFadesOnceOverFiftyFramesAndLeavesTheSongSilent) {
  open();
  press_and_release(runtime::key::back);
  // The gain trails the pictures by one update: at the first, alpha is 0.98 and the gain still 1.
  // Pressing back again in each turn must not start the fade over.
  for (int update = 1; update <= 49; ++update) {
    EXPECT_NEAR(screen.pictures.front().alpha, 1 - 0.02 * update, 1e-9);
    EXPECT_NEAR(screen.rows.back().alpha, 1 - 0.02 * update, 1e-9);
    EXPECT_NEAR(mixer->master_gain(), 1 - 0.02 * (update - 1), 1e-9);
    input.key_down(runtime::key::back);
    input.key_up(runtime::key::back);
    step();
  }
  EXPECT_EQ(step_until_room(core::room_load_ads5), 1);
  EXPECT_EQ(mixer->playing_count(), 1);
  EXPECT_FALSE(is_audible());
}

TEST_F(StageExits, ASongThatEndsEarlyInTheFadeGoesStraightToTheMenu) {
  open();
  press_and_release(runtime::key::back);
  step(28);
  // The fade still has 22 of its 50 frames to go, so a menu after 11 cannot be its doing.
  mixer->stop_all();
  EXPECT_EQ(step_until_room(core::room_menu), 11);
}

TEST_F(StageExits, InPlaybackModeTheFadeWinsOverTheVolumeAndNeverRaisesIt) {
  open_in_playback_mode();
  press('Q');
  step(20);
  press_and_release(runtime::key::back);
  double gain = 0.5;
  while (room() == core::room3) {
    EXPECT_LE(mixer->master_gain(), gain);
    gain = mixer->master_gain();
    press_and_release('R');
  }
  EXPECT_EQ(mixer->master_gain(), 0);
}

TEST_F(StageExits, NothingRestartsAFadingStage) {
  const std::vector<std::function<void()>> interruptions{[&] { press('Q'); },
                                                         [&] { go_away_and_return(); }};
  // Idle, recording, waiting to play back, playing back.
  for (int presses = 0; presses <= 3; ++presses) {
    for (const auto& interrupt : interruptions) {
      for (const bool before_the_fade : {true, false}) {
        open();
        for (int done = 0; done < presses; ++done) {
          press('Q');
          step(20);
        }
        if (before_the_fade) {
          interrupt();
          step(3);  // The fade then begins in the very frame in which a restart falls due.
        }
        press_and_release(runtime::key::back);
        if (!before_the_fade) {
          interrupt();
        }
        // An interruption after the back key uses up one of the fade's 50 frames.
        EXPECT_EQ(step_until_room(core::room_load_ads5), before_the_fade ? 50 : 49);
      }
    }
  }
}

}  // namespace
}  // namespace player
