#pragma once

#include "runtime/clock.h"
#include "runtime/input.h"
#include "runtime/interface.h"

namespace runtime {

inline constexpr int frames_per_second = 30;
inline constexpr Duration nominal_frame = Duration(std::chrono::seconds(1)) / frames_per_second;

/// What the loop hands to one frame.
struct Frame {
  Duration duration = nominal_frame;  ///< From the start of the frame before.
  FrameInput input;
  bool phone_paused = false;  ///< True in the first frame after the app was away.
};

class Window : public Interface {
 public:
  /// Away is minimised or in the background; merely losing the focus is not.
  enum class State { shown, away, closed };

  /// Queues the input that has come. Reports each time away, however short.
  virtual State poll(InputQueue& input) = 0;
  virtual void sleep_until(TimePoint time) = 0;
  /// Sleeps until there may be something to poll.
  virtual void sleep_until_event() = 0;
};

class FrameRunner : public Interface {
 public:
  virtual void run_frame(Frame frame) = 0;
  virtual void set_away(bool away) = 0;
};

/// Runs frames at a steady rate until the window is closed, and none while it is away.
void run_frame_loop(Window& window, const Clock& clock, FrameRunner& runner);

}  // namespace runtime
