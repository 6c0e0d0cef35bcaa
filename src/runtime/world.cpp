/*
 * Runs the instances of the current room frame by frame. A step delivers answers, reports, alarms
 * and input, then updates, moves, glides the view and draws, and does its clearing up last.
 * Handlers may call back into the world while it is going through the instances, so destroy only
 * sets a mark, attach keeps the replaced object, and a change of room is merely requested. start
 * comes before the first step, to take over the rooms and enter the first one.
 */
#include "runtime/world.h"

namespace runtime {
namespace {

constexpr int glide_frames = 9;

}  // namespace

World::World(Size view_size, Screen& screen, const Typeface& typeface, Network& network,
             Extension& extension)
    : screen_(screen),
      network_(network),
      extension_(extension),
      canvas_(screen, typeface),
      extension_canvas_(screen, typeface),
      view_{0, 0, view_size.width, view_size.height},
      interface_size_(view_size) {}

/// Visits the instances that exist when it begins and still take part when their turn comes.
template <class Visit>
void World::for_each_instance(Visit visit) {
  // The count is fixed first, so instances created by a visit wait for the next pass. Indexing
  // afresh each time matters because such a creation may move the vector's storage.
  const std::size_t count = instances_.size();
  for (std::size_t index = 0; index < count; ++index) {
    if (Instance& instance = *instances_[index]; instance.takes_part()) {
      visit(instance);
    }
  }
}

void World::start(std::vector<Room> rooms) {
  rooms_ = std::move(rooms);
  request_room(0);
  change_room();
}

void World::step(Frame frame) {
  frame_ = std::move(frame);
  ++frame_number_;

  deliver_answers();
  fire_alarms();
  deliver_input();
  for_each_instance([](Instance& instance) { instance.object_->on_update(); });
  // A pass of its own, so every on_update sees positions from before this frame's movement.
  for_each_instance([](Instance& instance) { instance.position.x += instance.horizontal_speed; });
  glide_view();
  for_each_instance([this](Instance& instance) {
    if (!instance.bounds().overlaps(view_)) {
      instance.object_->on_outside_view();
    }
  });
  draw();

  // Done only after all handlers have returned, as they may still be using a destroyed instance or
  // running in a replaced object.
  std::erase_if(instances_, [](const auto& instance) { return instance->destroyed_; });
  replaced_objects_.clear();
  change_room();
}

double World::frame_length() const {
  // The frame's duration in nominal frames: 1 for a thirtieth of a second, 2 for a fifteenth.
  return std::chrono::duration<double>(frame_.duration).count() * frames_per_second;
}

void World::go_to_room(RoomId id) {
  const auto found =
      std::find_if(rooms_.begin(), rooms_.end(), [id](const Room& room) { return room.id == id; });
  // An unknown id gives an index equal to the number of rooms, which request_room ignores.
  request_room(static_cast<std::size_t>(found - rooms_.begin()));
}

void World::destroy(Instance& instance) {
  // The instance stays in memory until the step ends, but gets no more events from here on.
  instance.destroyed_ = true;
  if (followed_ == &instance) {
    followed_ = nullptr;
  }
}

void World::activate_region(Rect region) {
  for (const auto& instance : instances_) {
    // Only switches instances on; those outside the region stay as they were.
    instance->active = instance->active || instance->bounds().overlaps(region);
  }
}

std::size_t World::random_index(std::size_t count) {
  // Both bounds are included, hence the minus 1. The count must be at least 1, since 0 would wrap
  // round to the largest value.
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

void World::attach(Instance& instance, std::unique_ptr<Object> object) {
  object->self_ = &instance;
  object->world_ = this;
  if (instance.object_) {
    // The old object may be the very one whose handler is calling, so it must outlive this call.
    replaced_objects_.push_back(std::move(instance.object_));
  }
  instance.object_ = std::move(object);
  instance.object_->on_create();
}

void World::deliver_answers() {
  for (const DownloadAnswer& answer : network_.take_answers()) {
    for_each_instance([&](Instance& instance) { instance.object_->on_download(answer); });
  }
  for (const Report& report : extension_.begin_frame()) {
    for_each_instance([&](Instance& instance) { instance.object_->on_report(report); });
  }
}

void World::fire_alarms() {
  for_each_instance([this](Instance& instance) {
    // Checked again for each alarm, because a handler may destroy or deactivate its own instance.
    for (int alarm = 0; alarm < Instance::alarm_count && instance.takes_part(); ++alarm) {
      auto& due = instance.alarm_frames_[alarm];
      // An alarm that came due while its instance was inactive fires once the instance is active
      // again.
      if (due && *due <= frame_number_) {
        // Reset before the call, so that the handler can set the same alarm anew.
        due.reset();
        instance.object_->on_alarm(alarm);
      }
    }
  });
}

void World::deliver_input() {
  FrameInput& input = frame_.input;
  if (extension_.takes(input)) {
    input = {};
  }
  const Point in_view = input.touch.at.in_view;
  const Point in_room = view_.corner() + in_view;
  // Scales from the view's size to the interface's: with a view 400 wide and an interface 800
  // wide, x = 100 becomes 200.
  const Point in_interface{in_view.x * interface_size_.width / view_.width,
                           in_view.y * interface_size_.height / view_.height};
  // A key's area may run on into the black bars, where nothing is to be pressed.
  const bool inside_view = view_.contains(in_room);
  // Comes before the handlers, so that virtual keys reach them as ordinary key codes and their
  // touches not at all.
  virtual_keys_.translate(input, inside_view ? std::optional(in_interface) : std::nullopt);

  if (input.touch.released && inside_view) {
    for_each_instance([&](Instance& instance) {
      if (instance.bounds().contains(in_room)) {
        instance.object_->on_touch_released();
      }
    });
  }
  for (const Key key : input.pressed_keys) {
    for_each_instance([key](Instance& instance) { instance.object_->on_key_pressed(key); });
  }
  for (const Key key : input.released_keys) {
    for_each_instance([key](Instance& instance) { instance.object_->on_key_released(key); });
  }
}

void World::glide_view() {
  if (followed_ == nullptr) {
    return;
  }
  // The maximum keeps the clamp's range valid in a room lower than the view, where the goal is
  // then 0.
  const double lowest_top = std::max(0.0, room().size.height - view_.height);
  const double goal = std::clamp(followed_->position.y, 0.0, lowest_top);
  // A new goal starts the count again from wherever the view is now.
  if (goal != glide_goal_) {
    glide_goal_ = goal;
    glide_frames_left_ = glide_frames;
  }
  // From 0 towards 100, the first step leaves 100 * 8 / 10 = 80 to go and the second 80 * 7 / 9,
  // about 62. With one frame left the factor is 0.
  if (glide_frames_left_ > 0) {
    // Each step is shorter than the one before, and the last lands exactly.
    view_.y = goal - (goal - view_.y) * (glide_frames_left_ - 1) / (glide_frames_left_ + 1);
    --glide_frames_left_;
  }
}

void World::draw() {
  std::vector<Instance*> back_to_front;
  for_each_instance([&](Instance& instance) { back_to_front.push_back(&instance); });
  // The sort must be stable, to keep the order of creation within a layer.
  std::stable_sort(back_to_front.begin(), back_to_front.end(),
                   [](const Instance* a, const Instance* b) { return a->layer < b->layer; });

  screen_.begin_frame();
  canvas_.begin_frame(view_);
  for (Instance* instance : back_to_front) {
    // Asked again here, since an earlier on_draw may have destroyed or deactivated the instance.
    if (instance->visible && instance->takes_part()) {
      instance->object_->on_draw(canvas_);
    }
  }
  extension_canvas_.begin_frame({0, 0, view_.width, view_.height});
  extension_.draw(extension_canvas_);
  screen_.end_frame();
}

void World::request_room(std::size_t index) {
  // The first request wins; later ones are ignored until that room is entered.
  if (!requested_room_ && index < rooms_.size()) {
    requested_room_ = index;
  }
}

void World::change_room() {
  // A room may ask for the next one while it starts.
  while (requested_room_) {
    // Runs while the old instances still exist. The request is still set, so a handler cannot
    // redirect it.
    for_each_instance([](Instance& instance) { instance.object_->on_room_end(); });
    instances_.clear();
    virtual_keys_.clear();
    followed_ = nullptr;
    view_.y = glide_goal_ = 0;
    glide_frames_left_ = 0;

    // Clears the request before the room starts, so that start can make one of its own, which the
    // loop then serves.
    room_index_ = *std::exchange(requested_room_, std::nullopt);
    room().start();
  }
}

}  // namespace runtime
