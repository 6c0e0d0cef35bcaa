/*
 * Runs the frame loop against a scripted window and a fake clock, so that a minute passes without
 * waiting. `Script` is both the window and the frame runner: its sleeps and frames move the one
 * clock, and the number of recorded starts tells `poll` when to go away or close. The tests then
 * check the recorded starts, durations and events.
 */
#include "runtime/frame_loop.h"

#include <gmock/gmock.h>

#include <map>

#include "support/fake_clock.h"

namespace runtime {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A window that always oversleeps a little, around frames that take as long as the test says.
class Script final : public Window, public FrameRunner {
 public:
  void run(std::size_t frame_count) {
    last_frame_ = frame_count;
    run_frame_loop(*this, clock, *this);
  }

  State poll(InputQueue& /*input*/) override {
    if (starts.size() == last_frame_) {
      return State::closed;
    }
    return starts.size() == away_after && events_to_return > 0 ? State::away : State::shown;
  }
  void sleep_until(TimePoint time) override {
    clock.advance(std::max(time - clock.now(), Duration(0)) + 2ms);
  }
  void sleep_until_event() override {
    clock.advance(1s);
    --events_to_return;
  }

  void run_frame(Frame frame) override {
    if (frame.phone_paused) {
      events.push_back("paused in " + std::to_string(starts.size()));
    }
    starts.push_back(clock.now());
    durations.push_back(frame.duration);
    // A frame without an entry in `work` gets a zero duration from the map and so takes no time.
    clock.advance(work[starts.size() - 1]);
  }
  void set_away(bool away) override { events.emplace_back(away ? "away" : "back"); }

  support::FakeClock clock;
  std::map<std::size_t, Duration> work;
  std::size_t away_after = 0;
  int events_to_return = 0;
  std::vector<TimePoint> starts;
  std::vector<Duration> durations;
  std::vector<std::string> events;

 private:
  std::size_t last_frame_ = 0;
};

TEST(FrameLoop, LateWakeUpsDoNotAddUp) {
  Script script;
  script.run(1801);
  // 1801 starts span 1800 frames, or 60 s; if each 2 ms of oversleeping added up, the last would
  // be 3.6 s late.
  EXPECT_LT(std::chrono::abs(script.starts.back() - script.starts.front() - 60s), 3ms);
}

TEST(FrameLoop, DoesNotCatchUpAfterAStall) {
  Script script;
  script.work[3] = 500ms;
  script.run(20);
  // The 500 ms of work and one oversleep of 2 ms: the next frame is already due, so no further
  // wait is added.
  EXPECT_EQ(script.durations[4], 502ms);
  EXPECT_GE(std::ranges::min(script.durations), nominal_frame);
}

TEST(FrameLoop, RunsNoFramesWhileAwayAndReportsItOnce) {
  Script script;
  script.away_after = 5;
  script.events_to_return = 3;
  script.run(10);
  EXPECT_THAT(script.events, ElementsAre("away", "back", "paused in 5"));
  EXPECT_GT(script.durations[5], 3s);
  EXPECT_GE(std::ranges::min(script.durations), nominal_frame);
}

}  // namespace
}  // namespace runtime
