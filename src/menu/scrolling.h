#pragma once

#include "core/shared_state.h"
#include "runtime/object.h"

namespace menu {

/// Moves the view as the touch drags, and tells taps from drags through `mousebisa1`.
class obj_scroll final : public runtime::Object {
 public:
  explicit obj_scroll(core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_update() override;

 private:
  double clamped_to_room(double top) const;

  core::SharedState& state_;
  bool scroll = false;  ///< A drag is in progress.
  double prevy = 0;     ///< The touch's latest display y during a drag, else 0.
  double a = 14;        ///< Its display y at the latest press.
};

/// The app's emblem on the bottom bar. Despite the name, a tap on it does nothing.
class obj_exit_game final : public runtime::Object {
 public:
  void on_create() override;
  void on_update() override { pin_to_view({5, 465}); }
};

/// The bottom bar. List items that meet it take no taps.
class object143 final : public runtime::Object {
 public:
  void on_create() override;
  void on_update() override { pin_to_view({431, 465}); }
  void on_draw(runtime::Canvas& canvas) override;
};

/// Wakes the labels and rows that have come near the view.
class obj_instance_active final : public runtime::Object {
 public:
  void on_update() override;
};

/// The three tests of a tap on a song button or row: the touch stayed still, the item is clear of
/// the bottom bar, and no download runs. Only the last refusal is shown, as a toast.
bool accept_tap(const runtime::Object& item, const core::SharedState& state);

}  // namespace menu
