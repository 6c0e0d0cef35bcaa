/*
 * Runs the ordinary frame loop with a stopwatch between it and the caller's runner, so that every
 * frame is passed on unchanged and its start and end go to standard output on one line.
 */
#include <iostream>
#include <utility>

#include "runtime/frame_loop.h"

namespace runtime {
namespace {

/// Prints when each frame started and ended, in seconds of the steady clock.
class Stopwatch final : public FrameRunner {
 public:
  Stopwatch(const Clock& clock, FrameRunner& runner) : clock_(clock), runner_(runner) {}

  void run_frame(Frame frame) override {
    const double start = seconds();
    runner_.run_frame(std::move(frame));
    std::cout << std::fixed << start << ' ' << seconds() << '\n';
  }

  void set_away(bool away) override { runner_.set_away(away); }

 private:
  double seconds() const {
    return std::chrono::duration<double>(clock_.now().time_since_epoch()).count();
  }

  // Both references are borrowed, so the clock and the runner must outlive the loop.
  const Clock& clock_;
  FrameRunner& runner_;
};

}  // namespace

void run_timed_frame_loop(Window& window, const Clock& clock, FrameRunner& runner) {
  Stopwatch stopwatch(clock, runner);
  run_frame_loop(window, clock, stopwatch);
}

}  // namespace runtime
