#include "platform/sound/stream.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/sound/signals.h"
#include "support/temporary_folder.h"

namespace {

using platform::Output;
using platform::Stream;

constexpr double frame_seconds = 1.0 / 30;

/// Makes a loopback behave as a card does: it mixes whole periods, well before they are heard.
class StreamTest : public testing::Test {
 protected:
  static constexpr int period_frames = 1024;
  static constexpr double period_seconds = static_cast<double>(period_frames) / signals::rate;
  static constexpr double lead_seconds = 0.06;

  StreamTest() {
    pass(1);
    const auto file = signals::write(folder / "ramp.wav", 6, signals::ramp);
    stream = std::move(*Stream::open({file}, [this] { return time; }));
    stream->set_paused(false);
  }

  void pass(double seconds, bool fed = true) {
    time.heard += seconds;
    for (; time.mixed < time.heard + lead_seconds; time.mixed += period_seconds) {
      std::array<float, 2 * period_frames> period{};
      output->render(period);
      for (std::size_t left = 0; left < period.size(); left += 2) {
        mixed.push_back(period[left] * signals::ramp_seconds);
      }
      if (stream && fed) {
        stream->feed();
      }
    }
  }
  /// The second of the ramp that leaves the speaker now, or 0 in silence and in the short fade
  /// with which newer versions of OpenAL begin and end it.
  double sounding() const {
    const std::size_t now = std::lround(time.heard * signals::rate);
    const bool fading = std::abs(mixed.at(now + 1) - mixed.at(now)) > 0.001;
    return fading ? 0 : mixed[now];
  }

  support::TemporaryFolder folder;
  std::unique_ptr<Output> output = Output::open_loopback(signals::rate);
  Output::Selection selection{*output};
  Output::Time time;
  std::vector<double> mixed;
  std::unique_ptr<Stream> stream;
};

TEST_F(StreamTest, ThePositionIsWhatIsHeardAlsoAroundAPause) {
  double last_heard = 0;
  for (int frame = 0; frame < 90; ++frame) {
    stream->set_paused(frame >= 30 && frame < 50);
    pass(frame_seconds);
    last_heard = std::max(last_heard, sounding());
    if (sounding() > 0) {
      ASSERT_NEAR(stream->heard_position(), sounding(), 0.001) << frame;
    } else {
      // The last sound may have been heard up to a frame after the last look.
      ASSERT_NEAR(stream->heard_position(), last_heard + frame_seconds / 2, 0.017) << frame;
    }
  }
}

TEST_F(StreamTest, EachNudgeMovesHalfAFrameWhereverThePeriodsFall) {
  pass(0.2);
  for (int nudge = 0; nudge < 20; ++nudge) {
    const double pitch = nudge < 10 ? 1.5 : 0.5;
    const double before = sounding() - time.heard;
    stream->set_pitch(pitch);
    pass(frame_seconds);
    stream->set_pitch(1);
    pass(5 * frame_seconds);
    EXPECT_NEAR(sounding() - time.heard - before, (pitch - 1) * frame_seconds, 0.0015) << nudge;
  }
}

TEST_F(StreamTest, GoesOnFromWhereItRanDry) {
  pass(2, false);
  const double reached = *std::ranges::max_element(mixed);
  EXPECT_FALSE(stream->finished());
  stream->set_paused(true);
  stream->set_paused(false);
  pass(0.5);
  EXPECT_NEAR(sounding(), reached + 0.5 - lead_seconds, period_seconds);
  EXPECT_NEAR(stream->heard_position(), sounding(), 0.001);
}

}  // namespace
