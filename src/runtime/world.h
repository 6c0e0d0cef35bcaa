#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/extension.h"
#include "runtime/frame_loop.h"
#include "runtime/network.h"
#include "runtime/object.h"

namespace runtime {

enum class RoomId : int {};

struct Room {
  RoomId id{};
  Size size;
  /// Creates the room's instances and runs its set-up, at every entry and restart.
  std::function<void()> start;
};

/// The current room, its instances and the view on it, stepped frame by frame.
class World {
 public:
  World(Size view_size, Screen& screen, const Typeface& typeface, Network& network,
        Extension& extension);

  /// Enters the first of the rooms.
  void start(std::vector<Room> rooms);
  /// Asynchronous answers, alarms, touch and keys, updates, motion, view following, outside-view,
  /// drawing, and last the room change.
  void step(Frame frame);

  // The current frame.
  std::int64_t frame_number() const { return frame_number_; }
  /// How long the frame before took, in nominal frames.
  double frame_length() const;
  bool phone_paused() const { return frame_.phone_paused; }
  const Touch& touch() const { return frame_.input.touch; }

  // Rooms. Of the changes requested in one frame, the first wins.
  const Room& room() const { return rooms_[room_index_]; }
  void go_to_room(RoomId id);
  void go_to_next_room() { request_room(room_index_ + 1); }
  void restart_room() { request_room(room_index_); }

  // Instances.
  template <class T, class... Arguments>
  T& create(Point position, Arguments&&... arguments) {
    Instance& instance = *instances_.emplace_back(std::make_unique<Instance>());
    instance.position = position;
    return change<T>(instance, std::forward<Arguments>(arguments)...);
  }

  /// Turns the instance into another object, whose create runs at once. A handler of the object
  /// that it was runs on to its end.
  template <class T, class... Arguments>
  T& change(Instance& instance, Arguments&&... arguments) {
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& created = *object;
    attach(instance, std::move(object));
    return created;
  }

  void destroy(Instance& instance);

  /// The active instances of an object, in the order of their creation.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (const auto& instance : instances_) {
      if (T* object =
              instance->takes_part() ? dynamic_cast<T*>(instance->object_.get()) : nullptr) {
        found.push_back(object);
      }
    }
    return found;
  }

  /// The first of them, or null.
  template <class T>
  T* find() const {
    const auto found = all<T>();
    return found.empty() ? nullptr : found.front();
  }

  template <class T>
  bool exists() const {
    return find<T>() != nullptr;
  }

  /// Whether the instance, moved by the offset, would overlap an instance of T.
  template <class T>
  bool would_meet(const Instance& instance, Point offset) const {
    const auto others = all<T>();
    return std::any_of(others.begin(), others.end(), [&](const T* other) {
      return instance.bounds().moved(offset).overlaps(other->self().bounds());
    });
  }

  void activate_region(Rect region);

  // View 0. It starts at the top of each room.
  const Rect& view() const { return view_; }
  void set_view_top(double top) { view_.y = top; }
  /// Makes the view's top glide to the instance's y, as far as the room allows.
  void follow(const Instance& instance) { followed_ = &instance; }

  /// The size in which virtual keys are laid out. It is stretched over the view.
  void set_interface_size(Size size) { interface_size_ = size; }
  /// The key ends with its room. Returns its handle.
  int add_virtual_key(Rect area, Key key) { return virtual_keys_.add(area, key); }

  Canvas& canvas() { return canvas_; }

  void seed_random(std::uint32_t seed) { random_.seed(seed); }
  /// One of 0 to `count` - 1, each as likely as the others.
  std::size_t random_index(std::size_t count);

 private:
  void attach(Instance& instance, std::unique_ptr<Object> object);
  template <class Visit>
  void for_each_instance(Visit visit);

  void deliver_answers();
  void fire_alarms();
  void deliver_input();
  void glide_view();
  void draw();
  void request_room(std::size_t index);
  void change_room();

  Screen& screen_;
  Network& network_;
  Extension& extension_;
  Canvas canvas_;
  Canvas extension_canvas_;

  std::vector<Room> rooms_;
  std::size_t room_index_ = 0;
  std::optional<std::size_t> requested_room_;

  // Destroyed instances and replaced objects are freed between frames, when no handler runs.
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::unique_ptr<Object>> replaced_objects_;

  Rect view_;
  const Instance* followed_ = nullptr;
  double glide_goal_ = 0;
  int glide_frames_left_ = 0;

  Size interface_size_;
  VirtualKeys virtual_keys_;
  Frame frame_;
  std::int64_t frame_number_ = 0;
  std::mt19937 random_;
};

}  // namespace runtime
