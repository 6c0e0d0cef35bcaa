/*
 * Plays generated files through a mixer on a loopback device, where sound advances as render() is
 * called, so tests set the pace and can inspect the samples. Many tests play a ramp whose value
 * tells its own time: the last sample rendered gives the second reached, which can be held against
 * track_position(). The others look at peaks, at which sounds still play, and at the log.
 */
#include "platform/sound/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <random>

#include "platform/sound/signals.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using platform::Mixer;
using signals::frame;
using signals::peak;
using signals::ramp_seconds;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double millisecond = 0.001;

class MixerTest : public testing::Test {
 protected:
  runtime::Sound ramp(double seconds) {
    return {signals::write(folder / "ramp.wav", seconds, signals::ramp)};
  }
  /// The second of the ramp at which that much mixing ends.
  double hear(runtime::Duration duration) { return mixer->render(duration).back() * ramp_seconds; }

  // The mixer is declared last and so destroyed first, while the log and the sound files still
  // exist.
  support::TemporaryFolder folder;
  support::MemoryLog log;
  std::unique_ptr<Mixer> mixer = Mixer::open_loopback(log);
};

TEST_F(MixerTest, PlaysEverySampleInItsChannelAndReportsWhereItIs) {
  const auto apart = [](double second, int channel) {
    // The second channel is inverted and half as loud, so swapped or blended channels show.
    return signals::tone(second, channel) * (channel == 0 ? 1 : -0.5);
  };
  const auto file = signals::write(folder / "song.wav", 4, apart);
  const auto song = mixer->play({file}, 0);
  std::vector<float> heard;
  // These steps add up to 3967 ms, and the 33 ms after the loop complete the 4 s of the file. The
  // sound is thus still playing at each check, and the lengths from 1 ms to 2.5 s try both tiny
  // and long requests.
  for (const runtime::Duration step : {1ms, 33ms, 200ms, 2500ms, 33ms, 1200ms}) {
    ASSERT_TRUE(mixer->is_playing(song));
    std::ranges::copy(mixer->render(step), std::back_inserter(heard));
    // Two samples make one stereo frame, hence the division by 2 before the one by the rate.
    EXPECT_NEAR(mixer->track_position(song), heard.size() / 2.0 / signals::rate, 1e-6);
  }
  std::ranges::copy(mixer->render(33ms), std::back_inserter(heard));
  EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(1e-4), signals::read(file)));

  // One more frame, past the end, lets the mixer notice that the song is over. A finished song
  // reports position 0.
  EXPECT_EQ(signals::peak_after_fade(mixer->render(frame)), 0);
  EXPECT_FALSE(mixer->is_playing(song));
  EXPECT_EQ(mixer->track_position(song), 0);
  EXPECT_EQ(mixer->playing_count(), 0);
}

TEST_F(MixerTest, PauseAndSuspensionHoldASoundIndependently) {
  runtime::Sound sound = ramp(5);
  sound.start_position = 1;
  const auto song = mixer->play(sound, 0);
  // Renders a whole second, so a sound that went on unheard would be found a second further.
  const auto expect_held_at = [&](double second) {
    EXPECT_EQ(peak(mixer->render(1s)), 0);
    EXPECT_TRUE(mixer->is_playing(song));
    EXPECT_NEAR(mixer->track_position(song), second, millisecond);
  };
  mixer->pause_all();
  expect_held_at(1);
  // Ending a suspension must not resume what was paused before it.
  mixer->set_suspended(true);
  mixer->set_suspended(false);
  expect_held_at(1);
  mixer->resume_all();
  EXPECT_NEAR(hear(500ms), 1.5, millisecond);
  mixer->set_suspended(true);
  // The reverse case: resuming must not lift a suspension. The ramp stays at 1 + 0.5 = 1.5 until
  // the suspension ends.
  mixer->resume_all();
  expect_held_at(1.5);
  mixer->set_suspended(false);
  EXPECT_NEAR(hear(500ms), 2, millisecond);
}

TEST_F(MixerTest, StoppingEndsThePausedSoundsOfTheMomentOnly) {
  const auto first = mixer->play(ramp(2), 0);
  mixer->render(500ms);
  mixer->pause_all();
  mixer->stop_all();
  const auto second = mixer->play(ramp(2), 0);
  // Nobody calls resume_all(), so the pause must not have caught the second sound. It starts at 0
  // and reaches 1 after one second.
  EXPECT_NEAR(hear(1s), 1, millisecond);
  EXPECT_FALSE(mixer->is_playing(first));
  EXPECT_EQ(mixer->track_position(first), 0);
  EXPECT_TRUE(mixer->is_playing(second));
}

TEST_F(MixerTest, GainReachesPresentAndLaterSounds) {
  const runtime::Sound tone{signals::write(folder / "tone.wav", 1, signals::tone)};
  mixer->set_master_gain(0.5);
  mixer->play(tone, 0);
  // The tone peaks at 0.5, and half of that is 0.25.
  EXPECT_NEAR(peak(mixer->render(frame)), 0.25, 0.01);
  mixer->set_master_gain(-0.01);  // A fade may overshoot.
  // Gives the change one frame to settle. After it a negative gain must be plain silence, not an
  // inverted tone.
  mixer->render(frame);
  EXPECT_EQ(peak(mixer->render(frame)), 0);
}

TEST_F(MixerTest, TheLowestPriorityGivesWay) {
  const runtime::Sound sound = ramp(1);
  const auto high = mixer->play(sound, 10);
  const auto low = mixer->play(sound, 1);
  // Fills the places left by the first two. Nothing is rendered in this test, so no sound ends by
  // itself and a place is freed only by priority.
  while (mixer->playing_count() < static_cast<int>(Mixer::most_sounds)) {
    ASSERT_TRUE(mixer->is_playing(mixer->play(sound, 5)));
  }
  // Lower than everything playing, so the newcomer is the one refused. The next one, at 5,
  // outranks the sound at 1 and takes its place.
  EXPECT_FALSE(mixer->is_playing(mixer->play(sound, 0)));
  EXPECT_TRUE(mixer->is_playing(low));
  EXPECT_TRUE(mixer->is_playing(mixer->play(sound, 5)));
  EXPECT_FALSE(mixer->is_playing(low));
  EXPECT_TRUE(mixer->is_playing(high));
}

TEST_F(MixerTest, PlaysOddChannelCountsAndRatesAtTheirOwnSpeed) {
  for (const signals::Format format : {signals::Format{signals::ogg, 1, 8'000},
                                       {signals::ogg, 2, 48'000},
                                       {signals::ogg, 3, 22'051},
                                       {signals::wav, 6, 192'000}}) {
    SCOPED_TRACE(format.sample_rate);
    const auto song = mixer->play({signals::write(folder / "odd", 1, signals::tone, format)}, 0);
    // The wide tolerance leaves room for what Vorbis and the change of rate do to the peak.
    EXPECT_NEAR(peak(mixer->render(950ms)), 0.5, 0.1);
    EXPECT_NEAR(mixer->track_position(song), 0.95, millisecond);
    // Ends at 1.05 s, just past the file's one second. A file played too slowly would still be
    // going.
    mixer->render(100ms);
    EXPECT_FALSE(mixer->is_playing(song));
  }
}

TEST_F(MixerTest, AnUnplayableFileLogsOneLineAndPlaysNothing) {
  const auto whole = signals::write(folder / "whole.ogg", 1, signals::tone, {signals::ogg});
  support::write_file(folder / "cut.ogg", support::read_file(whole).substr(0, 1000));
  support::write_file(folder / "page.ogg", "<html>Not found</html>");
  // Besides missing and broken files these are a folder, a start at 2 s in a file of 1 s, a file
  // without samples, a rate of 1 Hz and 200 channels.
  for (const runtime::Sound& sound : std::vector<runtime::Sound>{
           {folder / "missing.ogg"},
           {folder.path()},
           {folder / "cut.ogg"},
           {folder / "page.ogg"},
           {whole, 2},
           {signals::write(folder / "empty.wav", 0, signals::tone)},
           {signals::write(folder / "slow.wav", 100, signals::tone, {signals::wav, 1, 1})},
           {signals::write(folder / "wide.wav", 0.01, signals::tone, {signals::wav, 200})}}) {
    EXPECT_FALSE(mixer->is_playing(mixer->play(sound, 0))) << sound.file;
    // take() also empties the log, so each file has to bring its own line.
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr(sound.file.string())));
  }
}

TEST_F(MixerTest, WildSamplesDoNotReachTheSpeaker) {
  const auto wild = [](double /*second*/, int channel) {
    return channel == 0 ? std::numeric_limits<double>::quiet_NaN() : 1e30;
  };
  mixer->play({signals::write(folder / "wild.wav", 0.1, wild)}, 0);
  // NaN is near no number, so this catches it as well as samples beyond 1.
  EXPECT_THAT(mixer->render(1ms), testing::Each(testing::FloatNear(0, 1)));
}

TEST_F(MixerTest, ACutOrDamagedOggComesToAnEnd) {
  // The fixed seed gives the same noise in each run.
  std::mt19937 random(1);
  const auto noise = [&](double, int) { return random() % 1000 / 2000.0; };
  const std::string whole =
      support::read_file(signals::write(folder / "whole.ogg", 2, noise, {signals::ogg}));
  int played = 0;
  for (int round = 0; round < 40; ++round) {
    std::string bytes = whole;
    const std::size_t place = random() % bytes.size();
    if (round % 2 == 0) {
      bytes.resize(place);
    } else {
      // The run put in seldom has the length of the one taken out, so what follows usually moves
      // too. A count that reaches past the end is cut off there.
      bytes.replace(place, random() % 5000, random() % 5000, static_cast<char>(random()));
    }
    support::write_file(folder / "damaged.ogg", bytes);
    const auto song = mixer->play({folder / "damaged.ogg"}, 0);
    // Adds 1 if the damaged file could be started and 0 if it was refused, since the song of the
    // round before has ended.
    played += mixer->playing_count();
    // Longer than the 2 s of the undamaged file.
    mixer->render(2100ms);
    ASSERT_FALSE(mixer->is_playing(song)) << "round " << round;
  }
  // If all files had been refused, the rounds above would have shown nothing about playing damaged
  // ones.
  EXPECT_GT(played, 0);
}

}  // namespace
