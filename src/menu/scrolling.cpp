/*
 * Turns touches into view movement and decides which taps on the list count. `obj_scroll` moves
 * the view by the finger's travel and publishes in `mousebisa1` whether the touch is still at its
 * press position; `accept_tap` reads that when an item is released. `obj_instance_active` wakes
 * objects around the view that have put themselves to sleep outside it.
 */
#include "menu/scrolling.h"

#include <algorithm>

#include "core/assets.h"
#include "core/rooms.h"
#include "menu/toast.h"

namespace menu {
namespace {

constexpr double press_memory_offset = 200;
constexpr double waking_margin = 200;

}  // namespace

// The remembered position can lie outside the room: a press 50 below the top of an unscrolled view
// stores 0 + 50 - 200 = -150, which becomes 0 here.
void obj_scroll::on_create() { state_.scrol100 = clamped_to_room(state_.scrol100); }

void obj_scroll::on_update() {
  const runtime::Touch& touch = world().touch();
  const double y = touch.at.display_y;
  if (scroll && touch.held) {
    // The view moves against the finger: from display y 300 to 330, a view top of 500 becomes 470.
    world().set_view_top(clamped_to_room(world().view().y - (y - prevy)));
    prevy = y;
  } else if (scroll && touch.released) {
    scroll = false;
    prevy = 0;
  } else if (touch.pressed) {
    scroll = true;
    a = prevy = y;
    state_.scrol100 = world().view().y + touch.at.in_view.y - press_memory_offset;
  }
  // A release zeroes `prevy`, which then normally differs from `a`, so items must handle the
  // release before this update runs.
  state_.mousebisa1 = prevy == a ? core::clean_tap : 0;
}

double obj_scroll::clamped_to_room(double top) const {
  return std::min(std::max(top, 0.0), world().room().size.height - world().view().height);
}

void obj_exit_game::on_create() {
  self().sprite = &core::sprite17;
  self().layer = core::layer::controls;
}

void object143::on_create() {
  self().sprite = &core::sprite15;
  self().layer = core::layer::decoration;
}

void object143::on_draw(runtime::Canvas& canvas) {
  Object::on_draw(canvas);
  // The next frame's taps find it here, a little above where it is seen.
  pin_to_view({world().room().size.width / 2, 450});
}

void obj_instance_active::on_update() {
  world().activate_region(world().view().grown(waking_margin));
}

bool accept_tap(const runtime::Object& item, const core::SharedState& state) {
  runtime::World& world = item.world();
  if (state.mousebisa1 != core::clean_tap || world.would_meet<object143>(item.self(), {1, 1})) {
    return false;
  }
  // Tested last, so that a drag or a touch on the bottom bar raises no toast.
  if (state.bisadownload99 != 0) {
    Toast::show_unless_showing(world, obj_sedang_download);
    return false;
  }
  return true;
}

}  // namespace menu
