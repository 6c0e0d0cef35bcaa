/*
 * Derives a song time from frame lengths. object46 sets its speed from the frame length,
 * FrameClockReader scales the position it has reached into waktu, and object93 counts seconds for
 * obj_lag to draw. The positions are the counters, so moving either object changes a time.
 */
#include "player/frame_clock.h"

#include "core/rooms.h"

namespace player {
namespace {

constexpr double units_per_frame = 2;
constexpr int tick_alarm = 0;

}  // namespace

void object46::on_update() {
  // The first frame back has the whole time away as its length.
  if (!world().phone_paused()) {
    keep_pace();
  }
}

void object46::keep_pace() {
  const double deltaspeed = world().frame_length();
  // A frame 1.5 times the nominal length gives a speed of 3 instead of 2.
  const double slowspeed = units_per_frame * deltaspeed;
  self().horizontal_speed = slowspeed;
}

void FrameClockReader::on_update() {
  if (const auto* clock = world().find<object46>()) {
    // With obj_lag's factor, 120 units become 2.0004 seconds. Without a clock, waktu keeps its
    // last value.
    state_.waktu = clock->self().position.x * seconds_per_unit_;
  }
}

void obj_lag::on_create() { self().layer = core::layer::notices; }

void obj_lag::on_draw(runtime::Canvas& canvas) {
  pin_to_view({100, 100});
  if (const auto* counter = world().find<object93>()) {
    canvas.draw_text(self().position, runtime::number_text(counter->self().position.x));
  }
  canvas.draw_text({50, 50}, runtime::number_text(state_.panjang));
}

void object93::on_create() { set_alarm(tick_alarm, runtime::frames_per_second); }

void object93::on_alarm(int /*alarm*/) {
  set_alarm(tick_alarm, runtime::frames_per_second);
  if (!state_.jalan) {
    self().position.x += 1;
  }
}

}  // namespace player
