// These run in real time, with the real threads. OpenAL reads its settings once in a process, so
// each test gets a process of its own, with a driver that is not the user's card.

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/sound/microphone.h"
#include "platform/sound/mixer.h"
#include "platform/sound/signals.h"
#include "support/full_disk.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;
using std::this_thread::sleep_for;

void run_with_driver(const char* driver, void (*test)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [&] {
    setenv("ALSOFT_DRIVERS", driver, 1);
    test();
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int part = 0; part < result.total_part_count(); ++part) {
      std::cerr << result.GetTestPartResult(part);
    }
    std::exit(result.Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

/// The bounds are wide enough for a busy machine.
void expect_a_song_to_play_in_real_time(support::MemoryLog& log) {
  constexpr double length = 2;
  const support::TemporaryFolder folder;
  const auto file = signals::write(folder / "song.ogg", length, signals::tone, {signals::ogg});
  const auto mixer = platform::Mixer::open(log);
  const auto start = steady_clock::now();
  const auto song = mixer->play({file}, 0);
  mixer->play_voice(file, song, false);

  // Longer than the queue lasts, so only the mixer's own thread can have got it this far.
  sleep_for(1200ms);
  mixer->set_suspended(true);
  double position = mixer->track_position(song);
  EXPECT_GT(position, 0.9);
  sleep_for(300ms);
  EXPECT_EQ(mixer->track_position(song), position);
  mixer->set_suspended(false);

  while (mixer->is_playing(song)) {
    ASSERT_LT(steady_clock::now() - start, 30s);
    if (const double next = mixer->track_position(song); next != 0) {
      EXPECT_GE(next, position);
      position = next;
    }
    mixer->set_voice_paused(false);
    sleep_for(2ms);
  }
  EXPECT_GT(Seconds(steady_clock::now() - start).count(), length + 0.2);
}

TEST(SoundDevice, PlaysThroughACardWhileTheCallerStalls) {
  run_with_driver("null", [] {
    support::MemoryLog log;
    expect_a_song_to_play_in_real_time(log);
    EXPECT_THAT(log.take(), testing::IsEmpty());
  });
}

// This card is a WAV file. It goes when the disk is full, and can be opened while its folder
// exists.
TEST(SoundDevice, SongAndVoiceGoOnWithTheNextCardOrInSilenceUntilOneIsBack) {
  run_with_driver("wave", [] {
    namespace fs = std::filesystem;
    const support::TemporaryFolder folder;
    const fs::path card = folder / "desk/card.wav";
    fs::create_directory(card.parent_path());
    support::write_file(folder / "settings", "[wave]\nfile=" + card.string() + "\n");
    setenv("ALSOFT_CONF", (folder / "settings").c_str(), 1);
    const auto ramp_in = [&](int side) {
      return signals::write(folder / std::to_string(side), 20, [=](double second, int channel) {
        return channel == side ? signals::ramp(second, channel) : 0;
      });
    };
    const fs::path left = ramp_in(0);
    const fs::path right = ramp_in(1);

    support::MemoryLog log;
    const auto mixer = platform::Mixer::open(log);
    const auto song = mixer->play({left}, 0);
    mixer->play_voice(right, song, false);
    const auto play_for = [&](double seconds) {
      const double end = mixer->track_position(song) + seconds;
      while (mixer->track_position(song) < end) {
        ASSERT_TRUE(mixer->is_playing(song));
        sleep_for(10ms);
      }
    };

    play_for(2);
    const auto size = fs::file_size(card);
    fs::remove(card);  // The next card gets a file of its own.
    {
      const support::FullDisk full(size);
      while (!fs::exists(card) && mixer->is_playing(song)) {
        play_for(0.01);
      }
    }
    play_for(0.5);
    mixer->set_suspended(true);  // Completes the file.
    const std::vector<float> heard = signals::read(card);
    mixer->set_suspended(false);
    ASSERT_FALSE(heard.empty());
    const double millisecond = 0.001 / signals::ramp_seconds;
    EXPECT_NEAR(heard.end()[-2], heard.end()[-1], 2 * millisecond);
    // It began where the first card ended, give or take a fade.
    const auto early = std::ranges::count_if(
        heard, [&](float sample) { return sample > 0 && sample < 1800 * millisecond; });
    EXPECT_LT(early, signals::rate / 100);
    EXPECT_THAT(log.take(), testing::IsEmpty());

    fs::remove_all(card.parent_path());
    {
      const support::FullDisk full(4096);
      play_for(1);
    }
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("without sound")));

    fs::create_directory(card.parent_path());
    mixer->play({left}, 0);
    EXPECT_TRUE(fs::exists(card));
  });
}

TEST(SoundDevice, WithNoCardSaysSoOnceAndKeepsTime) {
  run_with_driver("none", [] {
    support::MemoryLog log;
    expect_a_song_to_play_in_real_time(log);
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("No sound card")));

    platform::OpenAlMicrophone microphone;
    EXPECT_FALSE(microphone.exists());
    EXPECT_FALSE(microphone.open());
    EXPECT_THAT(microphone.read(), testing::IsEmpty());
  });
}

}  // namespace
