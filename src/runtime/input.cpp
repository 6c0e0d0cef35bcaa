/*
 * Deals queued events out to frames and turns touches on virtual keys into key codes. take_frame
 * feeds add_to_frame from the front of the queue until an event has to wait; everything behind
 * that event waits too, which keeps the order. The touch and the held keys carry over between
 * frames, while presses and releases last for one. VirtualKeys::translate then works on the
 * finished frame.
 */
#include "runtime/input.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// Display pixels that a finger may slip as it lifts.
constexpr double release_jitter = 2;

bool holds(const std::vector<Key>& keys, Key key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

FrameInput InputQueue::take_frame() {
  FrameInput frame;
  touch_.pressed = touch_.released = false;
  while (!events_.empty() && add_to_frame(events_.front(), frame)) {
    events_.pop_front();
  }
  frame.touch = touch_;
  display_y_last_seen_ = touch_.at.display_y;
  return frame;
}

bool InputQueue::add_to_frame(const Event& event, FrameInput& frame) {
  if (event.kind == Kind::key_down || event.kind == Kind::key_up) {
    // With a press and a release of one key queued, the first frame gets the press and the next
    // one the release.
    if (holds(frame.pressed_keys, event.key) || holds(frame.released_keys, event.key)) {
      return false;
    }
    // A key that is already held only repeats.
    if (event.kind == Kind::key_down && !holds(held_keys_, event.key)) {
      held_keys_.push_back(event.key);
      frame.pressed_keys.push_back(event.key);
    } else if (event.kind == Kind::key_up && std::erase(held_keys_, event.key) > 0) {
      frame.released_keys.push_back(event.key);
    }
    return true;
  }

  if (touch_.pressed || touch_.released) {
    return false;
  }
  // If the last frame saw 100 and the finger lifts at 110, this frame only moves the touch to 110.
  // The release stays queued, and in the next frame the distance is 0, so it goes through.
  if (touch_.held && event.kind == Kind::touch_up &&
      std::abs(event.at.display_y - display_y_last_seen_) > release_jitter) {
    touch_.at = event.at;
    return false;
  }
  // Moves and releases without a touch in progress are dropped. The press is worked out first,
  // since it needs the old value of held.
  if (touch_.held || event.kind == Kind::touch_down) {
    touch_.pressed = !touch_.held;
    touch_.released = event.kind == Kind::touch_up;
    touch_.held = !touch_.released;
    touch_.at = event.at;
  }
  return true;
}

int VirtualKeys::add(Rect area, Key key) {
  keys_.push_back({area, key});
  return static_cast<int>(keys_.size());
}

void VirtualKeys::translate(FrameInput& input, std::optional<Point> touch_in_interface) {
  if (input.touch.pressed) {
    // The keys are chosen at the press alone and kept until the release, even if the finger slides
    // off them.
    touched_.clear();
    for (const auto& [area, key] : keys_) {
      if (touch_in_interface && area.contains(*touch_in_interface)) {
        touched_.push_back(key);
        input.pressed_keys.push_back(key);
      }
    }
  }
  if (touched_.empty()) {
    return;
  }
  if (input.touch.released) {
    input.released_keys.insert(input.released_keys.end(), touched_.begin(), touched_.end());
    touched_.clear();
  }
  // Cleared in each frame of such a touch, the release included, so that it does not also count as
  // a tap.
  input.touch = {};
}

}  // namespace runtime
