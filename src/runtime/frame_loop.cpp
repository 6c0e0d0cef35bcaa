#include "runtime/frame_loop.h"

#include <utility>

namespace runtime {

void run_frame_loop(Window& window, const Clock& clock, FrameRunner& runner) {
  InputQueue input;
  TimePoint due = clock.now();
  TimePoint previous_start = due - nominal_frame;
  bool away = false;

  for (auto state = window.poll(input); state != Window::State::closed;
       state = window.poll(input)) {
    const bool was_away = std::exchange(away, state == Window::State::away);
    if (away != was_away) {
      runner.set_away(away);
    }
    if (away) {
      window.sleep_until_event();
      continue;
    }

    const TimePoint start = clock.now();
    runner.run_frame({start - previous_start, input.take_frame(), was_away});
    previous_start = start;

    // Counting on from the time that was due keeps late wake-ups from adding up. After a stall
    // the count starts anew, since catching up would be a burst of frames.
    const bool stalled = start - due >= nominal_frame;
    due = (stalled ? start : due) + nominal_frame;
    window.sleep_until(due);
  }
}

}  // namespace runtime
