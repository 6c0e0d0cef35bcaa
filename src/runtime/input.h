#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

/// A key code. A letter's code is that of its capital.
using Key = int;

namespace key {
inline constexpr Key back = 8;
inline constexpr Key page_up = 33;
inline constexpr Key page_down = 34;
inline constexpr Key down = 40;
}  // namespace key

struct TouchPoint {
  Point in_view;         ///< Room units from the view's top-left corner.
  double display_y = 0;  ///< The display's own pixels.
};

/// The first touch, as one frame sees it.
struct Touch {
  bool pressed = false;
  bool held = false;  ///< Also in the frame of the press, but not in that of the release.
  bool released = false;
  TouchPoint at;
};

struct FrameInput {
  Touch touch;
  std::vector<Key> pressed_keys;
  std::vector<Key> released_keys;
};

/// Collects input as it comes and deals it out to frames. A frame sees a key or the touch change
/// at most once; the rest waits, so that a quick tap spans two frames instead of being lost. A
/// release also waits if the touch has moved, so that a held frame sees where it went.
class InputQueue {
 public:
  void touch_down(TouchPoint at) { events_.push_back({Kind::touch_down, at, 0}); }
  void touch_move(TouchPoint at) { events_.push_back({Kind::touch_move, at, 0}); }
  void touch_up(TouchPoint at) { events_.push_back({Kind::touch_up, at, 0}); }
  void key_down(Key key) { events_.push_back({Kind::key_down, {}, key}); }
  void key_up(Key key) { events_.push_back({Kind::key_up, {}, key}); }

  FrameInput take_frame();

 private:
  enum class Kind { touch_down, touch_move, touch_up, key_down, key_up };
  struct Event {
    Kind kind;
    TouchPoint at;
    Key key;
  };

  /// False if the event must wait for the next frame.
  bool add_to_frame(const Event& event, FrameInput& frame);

  std::deque<Event> events_;
  Touch touch_;
  double display_y_last_seen_ = 0;  ///< By the frame before.
  std::vector<Key> held_keys_;
};

/// Rectangles of the screen that send a key code while touched.
class VirtualKeys {
 public:
  /// Returns the key's handle.
  int add(Rect area, Key key);
  void clear() { keys_.clear(); }

  /// Turns a touch that went down on any of the keys into their codes, and takes it away. One
  /// that lies outside the interface has no place.
  void translate(FrameInput& input, std::optional<Point> touch_in_interface);

 private:
  struct VirtualKey {
    Rect area;
    Key key;
  };

  std::vector<VirtualKey> keys_;
  std::vector<Key> touched_;
};

}  // namespace runtime
