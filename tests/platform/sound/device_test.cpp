// These run in real time, with the real threads. OpenAL reads its settings once in a process, so
// each test gets a process of its own, with a driver that is not the user's card.

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/sound/microphone.h"
#include "platform/sound/mixer.h"
#include "platform/sound/signals.h"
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
