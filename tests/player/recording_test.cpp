/*
 * Plays through recording and playback on the whole stage, from pressed buttons to the sound that
 * comes out. Short strings of events bring the stage into a state, seen() sums up what a singer
 * would notice, and the fixture's step functions count frames until the room restarts. Other tests
 * compare the recorded voice with the song by correlation, or make the microphone or the disk fail
 * in the middle of a take.
 */
#include "platform/sound/signals.h"
#include "player/stage_fixture.h"
#include "support/full_disk.h"

namespace player {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Recording : public Stage {
 protected:
  /// The stage's state as a singer finds it: the button, and what listens and plays.
  std::string seen() {
    // Outside the stage there are no buttons to read, but an open microphone is still reported, as
    // it should not outlast the stage.
    if (room() != core::room3) {
      return microphone.is_open() ? "left, microphone" : "left";
    }
    std::string text;
    if (const auto button = screen.picture(core::sprite12)) {
      text = button->frame == 0 ? "record" : "recording";
    } else if (const auto controller = screen.picture(core::spr_ulang)) {
      text = controller->frame == 0 ? "play" : "stop";
    }
    text += microphone.is_open() ? ", microphone" : "";
    // One word for each playing sound, so a song started twice would show. The voice is not among
    // them.
    for (int song = 0; song < mixer->playing_count(); ++song) {
      text += ", song";
    }
    return text + (screen.row("Gagal Record") ? ", failed" : "");
  }

  /// One letter an event: Q the button, P the phone's pause, B the back key, '.' a frame, '+'
  /// enough frames for all that is pending.
  void act(std::string_view events) {
    for (const char event : events) {
      if (event == 'Q') {
        press('Q');
      } else if (event == 'P') {
        go_away_and_return(100ms);
      } else if (event == 'B') {
        press_and_release(runtime::key::back);
        step_until_room(core::room_load_ads5);
      } else {
        step(event == '+' ? 40 : 1);
      }
    }
  }

  /// Records the song itself, as a perfect singer would time it, and waits in playback mode.
  void record_take(int frames) {
    act("Q+");
    step(frames);
    act("Q+");
  }

  /// The left channel of what the speaker plays over these frames.
  std::vector<float> listen(int frames) {
    std::vector<float> left;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      // The samples of the two channels alternate, so every second one belongs to the left.
      for (std::size_t sample = 0; sample < heard.size(); sample += 2) {
        left.push_back(heard[sample]);
      }
    }
    return left;
  }
};

/// By how many seconds `late` follows `early`, within a quarter of a second either way.
double lag_between(const std::vector<float>& early, const std::vector<float>& late) {
  constexpr int reach = platform::Mixer::sample_rate / 4;
  constexpr int stride = 8;
  int best_lag = 0;
  double best_match = 0;
  for (int lag = -reach; lag <= reach; lag += 2) {
    double match = 0;
    // Staying a full reach away from both ends keeps at + lag within the samples for every shift
    // tried.
    for (int at = reach; at + reach < std::ssize(early); at += stride) {
      match += early[at] * late[at + lag];
    }
    if (match > best_match) {
      best_match = match;
      best_lag = lag;
    }
  }
  // Silence on either side matches nowhere, and would otherwise pass as a lag of 0.
  EXPECT_GT(best_match, 0);
  return static_cast<double>(best_lag) / platform::Mixer::sample_rate;
}

TEST_F(Recording, WalksEveryTransition) {
  constexpr std::optional<int> never;
  // Each row leads a new stage to a state, applies the events and gives what is seen at once, the
  // frames until the room restarts and what is seen after that. A second press may begin the count
  // anew or not: in the ready state "P.Q" leaves 3 of the 5 frames, as the dot and the press use
  // up two, while during playback it gives 5 again.
  const struct {
    const char* way_there;
    const char* events;
    const char* at_once;
    std::optional<int> restart_after;
    const char* in_the_end;
  } transitions[] = {
      // Idle.
      {"", "Q", "record", 5, "recording, microphone, song"},
      {"", "Q..Q", "record", 5, "recording, microphone, song"},
      {"", "P", "record, song", never, "record, song"},
      // Recording.
      {"Q+", "Q", "recording", 5, "play"},
      {"Q+", "P", "recording, failed", 30, "record, song"},
      {"Q+", "P..P", "recording, failed", 30, "record, song"},
      {"Q+", "P..Q", "recording, failed", 5, "play"},
      {"Q+", "Q....PQ........", "play, song", never, "stop, song"},
      // Ready: the song comes 8 frames after the latest start press, the stop button 10.
      {"Q+Q+", "Q.......", "play", never, "stop, song"},
      {"Q+Q+", "Q........", "play, song", never, "stop, song"},
      {"Q+Q+", "Q.........", "play, song", never, "stop, song"},
      {"Q+Q+", "Q..........", "stop, song", never, "stop, song"},
      {"Q+Q+", "Q....Q.......", "play", never, "stop, song"},
      {"Q+Q+", "Q....Q........", "play, song", never, "stop, song"},
      {"Q+Q+", "Q........Q.", "stop, song", never, "stop, song"},
      {"Q+Q+", "P", "play", 5, "stop"},
      {"Q+Q+", "Q.....P...", "play", 2, "stop"},
      {"Q+Q+", "P.Q", "play", 3, "stop"},
      // Playing.
      {"Q+Q+Q+", "Q", "stop", 5, "play"},
      {"Q+Q+Q+", "Q..Q", "stop", 5, "play"},
      {"Q+Q+Q+", "P", "stop", 5, "stop"},
      {"Q+Q+Q+", "P.P", "stop", 3, "stop"},
      {"Q+Q+Q+", "P.Q", "stop", 5, "play"},
      // Interrupted.
      {"Q+Q+P+", "Q", "stop", 5, "play"},
      {"Q+Q+P+", "P", "stop", 5, "stop"},
      // Leaving.
      {"Q+", "B", "left", never, "left"},
      {"Q+Q+Q+", "B", "left", never, "left"},
  };
  for (const auto& [way_there, events, at_once, restart_after, in_the_end] : transitions) {
    SCOPED_TRACE(std::string(way_there) + " " + events);
    open();
    step();
    act(way_there);
    act(events);
    EXPECT_EQ(seen(), at_once);
    EXPECT_EQ(step_until_restart(), restart_after);
    step(15);
    EXPECT_EQ(seen(), in_the_end);
    // The voice does not show in seen(), so this also catches one that plays on without its song.
    EXPECT_EQ(is_audible(), std::string_view(in_the_end).ends_with("song"));
  }
}

// Covers a missing microphone and one that is there but does not open. After a failed start the
// press does not lead to playback within 5 frames. The stage returns to its idle state when the
// failure has run its time.
TEST_F(Recording, ATakeThatCannotStartFailsAndOffersNoPlayback) {
  for (const bool present : {false, true}) {
    microphone.present = present;
    microphone.fails_to_open = true;
    open();
    act("Q");
    step_until_restart();
    step();
    EXPECT_EQ(seen(), "recording, failed");
    EXPECT_EQ(screen.row("Gagal Record")->colour, runtime::Colour::red);
    act("Q");
    EXPECT_EQ(step_until_restart(), 29);
    step();
    EXPECT_EQ(seen(), "record, song");
  }
}

TEST_F(Recording, ATakeThatCannotGoOnFailsAndLeavesWhatItHas) {
  for (const bool disk_fills : {false, true}) {
    SCOPED_TRACE(disk_fills);
    // The round before has taken the microphone away.
    microphone.present = true;
    open();
    act("Q++");
    std::optional<support::FullDisk> full;
    if (disk_fills) {
      // The limit is the present size of the take, so the next write that would make it grow
      // fails.
      full.emplace(std::filesystem::file_size(folder / "Audio1"));
    } else {
      // Set before unplugging, so that there is no other microphone to go on with.
      microphone.present = false;
      microphone.unplug();
    }
    const bool failed = step_until([&] { return seen() == "recording, failed"; }, 3).has_value();
    // The disk is freed before anything else is checked, so that the limit does not affect the
    // rest of the test.
    full.reset();
    ASSERT_TRUE(failed);
    EXPECT_EQ(step_until_restart(), 30);
    step();
    EXPECT_EQ(seen(), "record, song");
    // The take still holds more than one second of sound.
    EXPECT_GT(signals::read(folder / "Audio1").size(), signals::rate);
  }
}

// The stray sound starts before the room is entered, and its position must stand still from then
// on.
TEST_F(Recording, PlaybackModeOpensWithAnyStraySoundPaused) {
  launch();
  const auto stray = mixer->play(book.sound_assets[2], 0);
  state().hapustmblrecord = true;
  enter_stage_with(1);
  const double position = mixer->track_position(stray);
  step();
  EXPECT_EQ(mixer->track_position(stray), position);
  EXPECT_TRUE(state().dataada);
}

TEST_F(Recording, LeavingTheStageSilencesTheVoice) {
  open();
  record_take(300);
  act("Q+");
  press_and_release(runtime::key::back);
  ASSERT_TRUE(step_until_room(core::room_load_ads5));
  EXPECT_FALSE(is_audible());
}

TEST_F(Recording, TheVoiceComesBackWhereItWasSungWhateverPausesAndDelaysThereWere) {
  open();
  // The first frame does not count, so the 45 frames listened to begin at second 5 of the song.
  step(1 + 150);
  const auto song = listen(45);

  // The late start, the packets, the pause and the slow frames all tempt the take to slip against
  // the song.
  microphone.start_delay = 1200ms;
  microphone.packet_size = 512;
  act("Q+.....");
  press_and_release('K');
  step(50);
  press_and_release('K');
  step(3, 200ms);
  step(200);
  act("Q+");

  for (int level = 0; level < 5; ++level) {
    press_and_release('T');
  }
  act("Q+");
  press_and_release('K');
  EXPECT_FALSE(is_audible());
  press_and_release('K');
  // Stops half a frame early, so that rounding in the clock cannot cost a whole frame. The voice
  // is then heard from the same second 5 as the song was.
  step_until([&] { return state().waktu > 5 - 1 / 60.0; });
  EXPECT_NEAR(lag_between(song, listen(45)), 0, 0.02);
}

// The usual delay of 8 frames grows with the length of the frame before the press, rounded up: 36
// ms against 33.3 gives 8.64, so 9 frames, and 100 ms gives 24.
TEST_F(Recording, ASlowFrameStretchesTheDelayButTheSongStillStartsUnlessStopped) {
  const auto restart_after_a_frame_of = [&](runtime::Duration duration) {
    open_in_playback_mode();
    world().restart_room();
    step(1, duration);
    press('Q');
  };
  const auto song_plays = [&] { return mixer->playing_count() == 1; };
  for (const auto& [duration, frames] : {std::pair{1ms, 1}, {36ms, 9}, {100ms, 24}}) {
    restart_after_a_frame_of(duration);
    EXPECT_EQ(step_until(song_plays), frames);
  }

  // 54 ms gives 12.96, so the song would come after 13 frames. The second press falls after the
  // stop button has appeared but before the song, and must still prevent it.
  restart_after_a_frame_of(54ms);
  act("..........Q");
  EXPECT_FALSE(step_until(song_plays, 40));
}

TEST_F(Recording, TheArrowsSetTheVolumeAndNudgeTheSong) {
  const auto tap_often = [&](double y, int times) {
    for (int done = 0; done < times; ++done) {
      tap({48, y});
    }
  };
  open_in_playback_mode();
  tap_often(50, 1);  // No song yet.
  EXPECT_THAT(screen.texts(core::font3), ElementsAre("5", "0"));
  EXPECT_EQ(mixer->master_gain(), 0.5);
  act("Q+");

  const double before = state().waktu;
  tap_often(50, 10);
  // A tap lasts two frames, so ten take 20 / 30 s. Each adds half a frame of song, together 10 /
  // 60 = 1/6 s.
  EXPECT_NEAR(state().waktu - before - 20 / 30.0, 1 / 6.0, 0.01);
  tap_often(186, 13);
  // Ten nudges up and 13 down leave -3, which is -3 / 60 = -1/20 s, over 46 frames in all.
  EXPECT_NEAR(state().waktu - before - 46 / 30.0, -1 / 20.0, 0.01);
  // Seven steps up from 5 would give 12, but the volume ends at 10.
  tap_often(324, 7);
  EXPECT_THAT(screen.texts(core::font3), ElementsAre("10", "-3"));
  EXPECT_EQ(mixer->master_gain(), 1);
  tap_often(460, 12);
  EXPECT_EQ(mixer->master_gain(), 0);

  // The next take starts again with the volume and the nudges at their initial values.
  tap(take_button);
  act("+");
  EXPECT_THAT(screen.texts(core::font3), ElementsAre("5", "0"));
}

TEST_F(Recording, TheNudgeKeysDoNothingWhileSinging) {
  open();
  step(31);
  press(runtime::key::page_up);
  step(29);
  // The press counts as one frame, so 31 + 1 + 29 frames make 2 s. A nudge would add a sixtieth of
  // a second, more than the tolerance.
  EXPECT_NEAR(state().waktu, 2, 0.005);
}

}  // namespace
}  // namespace player
