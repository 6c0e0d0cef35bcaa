/*
 * Drives the voice recorder frame by frame against a loopback mixer, a fake microphone and a fake
 * clock, then checks the take on disk or the voice that comes back. In pass() the mixer renders,
 * the clock moves on and the microphone hears what was rendered, so a recorded sample tells its
 * own place in the song. Recording begins with start_recording() and playback with
 * start_playback(), and in both line_up_with() ties the voice to the song instance that the mixer
 * plays. Full disks are imitated by a limit on the size of files.
 */
#include "platform/sound/voice_recorder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/sound/signals.h"
#include "support/fake_clock.h"
#include "support/fake_microphone.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using signals::frame;
using signals::ramp_seconds;
using signals::rate;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The song is a ramp in the left channel, and the microphone hears the speaker. So a take tells
/// at each place which second of the song it heard, and the voice is alone in the right channel.
class VoiceRecorderTest : public testing::Test {
 protected:
  VoiceRecorderTest() {
    fs::create_directory(data);
    // The tests look for the take in the data folder, so the folder set here must have no
    // influence on where it goes.
    recorder->set_folder("/storage/emulated/0/Android");
    recorder->set_file_name("Audio1");
  }

  // The sound has to be rendered first, since the microphone is then given exactly this span.
  void pass(runtime::Duration duration) {
    speaker = mixer->render(duration);
    clock.advance(duration);
    microphone.hear(speaker);
  }
  /// Frames of the stage.
  void run(int frames, bool paused = false, runtime::Duration duration = frame) {
    for (; frames > 0; --frames) {
      // Mixer and recorder are both told before the time passes, so the whole frame counts as
      // paused or as running.
      paused ? mixer->pause_all() : mixer->resume_all();
      recorder->set_paused(paused);
      pass(duration);
    }
  }
  // Three seconds pass while mixer and recorder are both suspended, and the microphone must be
  // closed before they do.
  void go_away() {
    mixer->set_suspended(true);
    recorder->set_suspended(true);
    EXPECT_FALSE(microphone.is_open());
    pass(3s);
    mixer->set_suspended(false);
    recorder->set_suspended(false);
  }
  void start_song() {
    song = mixer->play({song_file}, 0);
    recorder->line_up_with(song);
  }
  // The take starts one frame ahead of the song. A failing ASSERT_TRUE leaves just this function,
  // so the caller runs on.
  void start_take() {
    ASSERT_TRUE(recorder->start_recording());
    run(1);
    start_song();
  }
  void record(int frames) {
    start_take();
    run(frames);
    recorder->stop_recording();
    mixer->stop_all();
  }

  // Inverts the ramp: a sample grows evenly with the second of the song that it was taken from,
  // and silence reads as second 0.
  static double second_sung(float sample) { return 2 * sample * ramp_seconds; }
  // The last sample rendered belongs to the right channel, where the voice is alone.
  double voice_second() const { return second_sung(speaker.back()); }
  // Positive when the song is ahead of the voice, in seconds.
  double song_lead() { return mixer->track_position(song) - voice_second(); }
  double take_seconds() const { return static_cast<double>(signals::read(take).size()) / rate; }
  /// For how many seconds the take is silent or further from its place than the tolerance.
  double seconds_astray(double tolerance) const {
    const std::vector<float> samples = signals::read(take);
    double count = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
      const double second = static_cast<double>(index) / rate;
      // Silence reads as second 0, so a silent sample counts as astray as soon as its own place
      // lies beyond the tolerance.
      count += std::abs(second_sung(samples[index]) - second) > tolerance ? 1 : 0;
    }
    return count / rate;
  }

  // The order of the members matters: the paths are built from the folder, and the recorder comes
  // after all that it is given, so it is destroyed before them.
  support::TemporaryFolder folder;
  fs::path data = folder / "data";
  fs::path take = data / "Audio1";
  fs::path song_file = signals::write(folder / "song.wav", 10, [](double second, int channel) {
    return channel == 0 ? signals::ramp(second, channel) : 0;
  });
  support::MemoryLog log;
  support::FakeClock clock;
  support::FakeMicrophone microphone;
  std::unique_ptr<platform::Mixer> mixer = platform::Mixer::open_loopback(log);
  std::unique_ptr<runtime::Recorder> recorder =
      std::make_unique<platform::VoiceRecorder>(*mixer, microphone, clock, data, log);
  runtime::SoundInstance song{};
  std::span<const float> speaker;
};

// The same recorder serves all cases, so each take replaces the one before. The length is the
// unpaused time: 60 frames, 5 slow ones of 200 ms and 60 more make 2 + 1 + 2 = 5 s. The late
// microphone may miss up to its start delay of 1.3 s, but what it does hear must lie in its place.
TEST_F(VoiceRecorderTest, ATakeLiesWhereItWasSungThroughPausesAndSlowFrames) {
  struct Case {
    const char* name;
    runtime::Duration start_delay;
    std::size_t packet_size;
    int frames_paused_at_start;
    double tolerance;
    double astray;
  };
  for (const Case& each : {Case{"prompt", 0ms, 1, 0, 0.002, 0.02},
                           {"paused from the first frame", 0ms, 1, 40, 0.002, 0.02},
                           {"late", 1300ms, 1, 0, 0.002, 1.3},
                           {"in packets", 0ms, 2000, 0, 0.02, 0.1}}) {
    SCOPED_TRACE(each.name);
    microphone.start_delay = each.start_delay;
    microphone.packet_size = each.packet_size;
    start_take();
    run(each.frames_paused_at_start, true);
    run(60);
    run(37, true);
    run(5, false, 200ms);
    run(1, true);
    run(60);
    recorder->stop_recording();
    mixer->stop_all();
    EXPECT_FALSE(microphone.is_open());
    EXPECT_NEAR(take_seconds(), 5, 0.05);
    EXPECT_LE(seconds_astray(each.tolerance), each.astray);
  }
  EXPECT_THAT(log.take(), IsEmpty());
}

// Neighbouring samples may differ by at most 2 ms of song, so a gap or a repeat between two
// packets would show as a jump. The first and last tenth of the 5 s are left out.
TEST_F(VoiceRecorderTest, ATakeRunsOnUnbrokenThoughItArrivesUnevenly) {
  microphone.packet_size = 1100;
  record(150);
  const std::vector<float> samples = signals::read(take);
  for (int index = rate / 10; index < 4.9 * rate; ++index) {
    ASSERT_NEAR(second_sung(samples.at(index)), second_sung(samples[index - 1]), 0.002) << index;
  }
}

// The 45 + 45 frames with the song make 3 s. Neither the 3 s away nor the frame before the song
// counts, as even that frame, 0.033 s, would exceed the tolerance. The microphone's second start
// costs 0.2 s, which stays silent instead of moving the rest forward.
TEST_F(VoiceRecorderTest, ATakeKeepsItsPlaceAfterTheAppWasAway) {
  start_take();
  run(45);
  microphone.start_delay = 200ms;
  go_away();
  run(45);
  recorder->stop_recording();
  EXPECT_NEAR(take_seconds(), 3, 0.005);
  EXPECT_NEAR(seconds_astray(0.002), 0.2, 0.03);
}

// The 0.23 s astray are the new start delay of 0.2 s and about one frame of 0.033 s.
TEST_F(VoiceRecorderTest, ATakeGoesOnInItsPlaceWithTheMicrophoneThatIsLeft) {
  start_take();
  run(45);
  microphone.start_delay = 200ms;
  microphone.unplug();
  run(45);
  EXPECT_TRUE(recorder->is_recording());
  recorder->stop_recording();
  EXPECT_NEAR(take_seconds(), 3, 0.005);
  EXPECT_NEAR(seconds_astray(0.002), 0.23, 0.03);
}

// The file does not exist, so there is no song position to follow. The 30 + 30 unpaused frames
// give 2 s, and the paused second between them is left out.
TEST_F(VoiceRecorderTest, WithNoSongATakeFollowsTheUnpausedTime) {
  ASSERT_TRUE(recorder->start_recording());
  recorder->line_up_with(mixer->play({folder / "missing.ogg"}, 0));
  run(30);
  run(30, true);
  run(30);
  recorder->stop_recording();
  EXPECT_NEAR(take_seconds(), 2, 0.005);
}

// However long the wait between start_playback() and the song, paused or not, the voice stays
// silent until the song starts. Then 30 frames bring it to second 1, and five slow frames after a
// pause and a time away bring it to second 2.
TEST_F(VoiceRecorderTest, TheVoiceComesInWithTheSongAndStaysWithIt) {
  record(120);
  for (const int wait : {1, 8, 100}) {
    SCOPED_TRACE(wait);
    recorder->start_playback();
    run(wait, wait == 8);
    EXPECT_EQ(signals::peak_after_fade(speaker), 0);
    start_song();
    run(wait == 8 ? 20 : 0, true);
    run(30);
    EXPECT_NEAR(voice_second(), 1, 0.002);
    run(20, true);
    EXPECT_EQ(signals::peak(speaker), 0);
    go_away();
    run(5, false, 200ms);
    EXPECT_NEAR(voice_second(), 2, 0.002);
    EXPECT_NEAR(song_lead(), 0, 0.002);
    mixer->stop_all();
  }
}

// Here 23 ms are mixed after the song has started but before the recorder hears of it, and again
// after the mixer has paused but before the recorder has. Neither may leave a lasting distance
// between the two.
TEST_F(VoiceRecorderTest, MixingBetweenTheCallsForSongAndVoiceDoesNotPartThem) {
  record(90);
  recorder->start_playback();
  song = mixer->play({song_file}, 0);
  pass(23ms);
  recorder->line_up_with(song);
  run(10);
  EXPECT_NEAR(song_lead(), 0, 0.002);
  mixer->pause_all();
  pass(23ms);
  run(5, true);
  run(5);
  EXPECT_NEAR(song_lead(), 0, 0.002);
}

// One frame at pitch 1.5 moves the song by 0.5 / 30 s, a sixtieth of a second, ahead of the voice,
// and one at 0.5 as far back. After 10 nudges up and 20 down the lead is -1/6 s, and the pause
// within each round must not reset it.
TEST_F(VoiceRecorderTest, NudgesMoveTheSongAgainstTheVoiceForGood) {
  record(150);
  recorder->start_playback();
  start_song();
  double lead = 0;
  for (const double pitch : {1.5, 0.5, 0.5}) {
    for (int nudge = 0; nudge < 10; ++nudge) {
      run(2);
      mixer->set_pitch(song, pitch);
      run(1);
      mixer->set_pitch(song, 1);
      lead += (pitch - 1) / 30;
      run(1, true);
      run(1);
      ASSERT_NEAR(song_lead(), lead, 0.003);
    }
  }
}

// Uses pass() instead of run(), which would resume the mixer and tell the recorder about the
// pause. The voice plays on through the mixer's gain, pause and stop, and does not count as a
// playing sound. The gain is still 0 at the end, so a peak there could not come from the song.
TEST_F(VoiceRecorderTest, OnlyTheRecorderControlsTheVoice) {
  record(90);
  recorder->start_playback();
  start_song();
  mixer->set_master_gain(0);
  mixer->pause_all();
  pass(500ms);
  mixer->stop_all();
  pass(500ms);
  EXPECT_NEAR(voice_second(), 1, 0.002);
  EXPECT_EQ(mixer->playing_count(), 0);
  recorder->stop_playback();
  start_song();
  run(1);
  EXPECT_EQ(signals::peak_after_fade(speaker), 0);
}

TEST_F(VoiceRecorderTest, WithNoTakeNothingPlaysAndNothingIsCreated) {
  recorder->stop_recording();
  recorder->start_playback();
  start_song();
  run(10);
  EXPECT_EQ(voice_second(), 0);
  EXPECT_TRUE(fs::is_empty(data));
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(VoiceRecorderTest, ATakeIsPrivateInTheDataFolderAndPlayableAtAnyMoment) {
  recorder->set_folder(folder.path().string());
  recorder->set_file_name("../Audio1");
  start_take();
  run(90);
  // The recorder is still recording here, yet the file can be read as a sound.
  EXPECT_GT(take_seconds(), 2);  // What a kill would leave.
  // Destroying the recorder in the middle of a take must finish it: 90 frames with the song make 3
  // s.
  recorder.reset();
  EXPECT_FALSE(microphone.is_open());
  EXPECT_NEAR(take_seconds(), 3, 0.005);
  EXPECT_EQ(fs::status(take).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}), ElementsAre(take));
}

/// Makes every write beyond a size fail, as on a full disk.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process, so it is ignored to let the write fail with an error
  // instead. The limit holds for the whole process, so keep the scope of this object small.
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, because an unprivileged process could not raise it again.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // The limit goes first, so that no write can meet it once the signal has its old handler back.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST_F(VoiceRecorderTest, AFailedStartLeavesTheEarlierTake) {
  record(30);
  const std::string earlier = support::read_file(take);
  // A failed start must close the microphone, keep the earlier take byte for byte, leave no other
  // file beside it and log one message that names the culprit.
  const auto expect_failed = [&](bool started, const char* culprit) {
    EXPECT_FALSE(started);
    EXPECT_FALSE(microphone.is_open());
    EXPECT_TRUE(support::read_file(take) == earlier);
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data), {}), ElementsAre(take));
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr(culprit)));
  };
  const auto start_on_a_full_disk = [&] {
    // The limit ends with this lambda, before the checks run.
    const FileSizeLimit limit(0);
    return recorder->start_recording();
  };
  expect_failed(start_on_a_full_disk(), "Audio1");
  microphone.fails_to_open = true;
  expect_failed(recorder->start_recording(), "microphone");
}

TEST_F(VoiceRecorderTest, AFullDiskLeavesTheTakeSoFar) {
  {
    // A sample takes two bytes, so this is room for about one second of the three that are sung.
    // The failure is logged once, not for each frame that follows.
    const FileSizeLimit one_second(2 * rate);
    record(90);
  }
  EXPECT_NEAR(take_seconds(), 1, 0.03);
  EXPECT_EQ(seconds_astray(0.002), 0);
  EXPECT_THAT(log.take(), ElementsAre(HasSubstr("Audio1")));
}

}  // namespace
