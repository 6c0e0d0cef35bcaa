#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/canvas.h"
#include "runtime/extension.h"
#include "runtime/input.h"
#include "runtime/interface.h"
#include "runtime/network.h"
#include "runtime/sprite.h"

namespace runtime {

class Instance;
class World;

/// What an instance does: a handler per event. Handlers may create, destroy and change instances.
class Object : public Interface {
 public:
  // In the order of an instance's life and of a frame.
  virtual void on_create() {}
  virtual void on_download(const DownloadAnswer& /*answer*/) {}
  virtual void on_report(const Report& /*report*/) {}
  virtual void on_alarm(int /*alarm*/) {}
  virtual void on_key_pressed(Key /*key*/) {}
  virtual void on_key_released(Key /*key*/) {}
  /// The touch was released over the instance's sprite.
  virtual void on_touch_released() {}
  virtual void on_update() {}
  /// The instance's sprite lies wholly outside the view.
  virtual void on_outside_view() {}
  /// By default, draws the instance's sprite.
  virtual void on_draw(Canvas& canvas);
  virtual void on_room_end() {}

  // Valid from on_create on.
  Instance& self() const { return *self_; }
  World& world() const { return *world_; }

 protected:
  /// Fires in the `frames`-th frame after this one, replacing a count in progress.
  void set_alarm(int alarm, int frames);
  void cancel_alarm(int alarm);
  /// Moves the instance to an offset from the view's top-left corner.
  void pin_to_view(Point offset);

 private:
  friend class World;

  Instance* self_ = nullptr;
  World* world_ = nullptr;
};

/// What stands in a room. All of it stays when the instance turns into another object.
class Instance {
 public:
  static constexpr int alarm_count = 5;

  Point position;
  double horizontal_speed = 0;
  const Sprite* sprite = nullptr;
  int frame = 0;
  double y_scale = 1;
  int layer = 0;  ///< Higher layers are drawn later; within one, the order is that of creation.
  bool visible = true;
  bool active = true;  ///< If false, it has no events and is not found.

  /// A point if it has no sprite.
  Rect bounds() const {
    return sprite != nullptr ? sprite->placed_at(position, y_scale) : Rect{position.x, position.y};
  }

 private:
  friend class Object;
  friend class World;

  bool takes_part() const { return active && !destroyed_; }

  std::unique_ptr<Object> object_;
  std::array<std::optional<std::int64_t>, alarm_count> alarm_frames_;
  bool destroyed_ = false;
};

}  // namespace runtime
