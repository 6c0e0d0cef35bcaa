/*
 * Counts unpaused playing time and draws it. A one-second alarm, armed on creation and re-armed by
 * its own handler, drives the two counters. Drawing reads them along with two figures from the
 * shared state, which is never written here.
 */
#include "player/elapsed_time.h"

#include <string>

#include "core/assets.h"
#include "core/rooms.h"

namespace player {
namespace {

constexpr int tick_alarm = 0;

std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void object76::on_create() {
  self().layer = core::layer::controls;
  set_alarm(tick_alarm, runtime::frames_per_second);
}

void object76::on_alarm(int /*alarm*/) {
  // The 60th second carries: at 0:59, seconds reaches 60, goes back to 0 and minute becomes 1.
  if (!state_.jalan && ++seconds > 59) {
    seconds = 0;
    ++minute;
  }
  // Re-armed during a pause too, or the count would not go on afterwards.
  set_alarm(tick_alarm, runtime::frames_per_second);
}

void object76::on_draw(runtime::Canvas& canvas) {
  const auto draw = [&](runtime::Point offset, std::string_view text) {
    canvas.draw_text(world().view().corner() + offset, text);
  };
  // Put back after drawing, unlike the font and colour.
  const auto alignment_in_force = canvas.horizontal;
  canvas.draw_sprite(core::time_plate, 0, world().view().corner() + runtime::Point{0, 472});
  canvas.font = core::font1;
  canvas.colour = runtime::Colour::white;

  // The four pieces of the time join up only when centred.
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  draw({50, 470}, "Waktu = ");
  draw({120, 470}, two_digits(minute));
  draw({140, 470}, ":");
  draw({160, 470}, two_digits(seconds));

  draw({100, 150}, runtime::number_text(state_.algoritma[1].value_or(0)));
  draw({100, 200}, runtime::number_text(state_.waktu));
  canvas.horizontal = alignment_in_force;
}

}  // namespace player
