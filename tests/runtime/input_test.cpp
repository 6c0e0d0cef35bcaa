/*
 * Queues several touch and key events at once and checks how `take_frame` deals them out, so that
 * no frame holds both the press and the release of one key or touch.
 */
#include "runtime/input.h"

#include <gmock/gmock.h>

namespace runtime {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(InputQueue, SpreadsQuickTapsOverFramesAndLosesNone) {
  InputQueue queue;
  queue.touch_up({{}, 1});  // Of a touch that went down elsewhere.
  queue.touch_down({{}, 10});
  queue.touch_up({{}, 10});
  queue.touch_down({{}, 20});
  queue.touch_move({{}, 25});
  // The two moves merge, so 25 is never seen, and they wait for the frame after the press, which
  // keeps its own position of 20.
  queue.touch_move({{}, 30});

  std::vector<std::string> frames;
  for (int frame = 0; frame < 5; ++frame) {
    const Touch touch = queue.take_frame().touch;
    frames.push_back(std::string(touch.pressed ? "pressed " : "") + (touch.held ? "held " : "") +
                     (touch.released ? "released " : "") +
                     std::to_string(static_cast<int>(touch.at.display_y)));
  }
  EXPECT_THAT(frames, ElementsAre("pressed held 10", "released 10", "pressed held 20", "held 30",
                                  "held 30"));
}

TEST(InputQueue, AKeyChangesOnceAFrameAndRepeatsAreNoPresses) {
  InputQueue queue;
  queue.key_down('Q');
  queue.key_down('K');
  queue.key_down('Q');
  // Held back until the second frame, because Q already goes down in the first.
  queue.key_up('Q');

  const FrameInput first = queue.take_frame();
  EXPECT_THAT(first.pressed_keys, ElementsAre('Q', 'K'));
  EXPECT_THAT(first.released_keys, IsEmpty());
  const FrameInput second = queue.take_frame();
  EXPECT_THAT(second.pressed_keys, IsEmpty());
  EXPECT_THAT(second.released_keys, ElementsAre('Q'));
}

}  // namespace
}  // namespace runtime
