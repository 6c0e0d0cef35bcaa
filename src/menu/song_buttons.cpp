/*
 * Turns the places set in the room into song buttons, whose accepted tap flags a song in the
 * shared state and leaves for the loading room. The order in which places are created decides
 * which song each button gets.
 */
#include "menu/song_buttons.h"

#include "core/assets.h"
#include "core/rooms.h"
#include "menu/scrolling.h"

namespace menu {
namespace {

constexpr double step_up = 2;

}  // namespace

void tmb_lagu::on_create() {
  self().sprite = &core::song_button;
  self().layer = core::layer::cards;
  if (song_ != 15 && song_ != 21) {
    self().position.y -= step_up;
  }
}

void tmb_lagu::on_touch_released() {
  if (accept_tap(*this, state_)) {
    state_.v[song_] = true;
    world().go_to_room(core::room_load_ads);
  }
}

void ButtonPlace::on_create() {
  // With four buttons present the next is song 5. Each place must have become a button before the
  // next one counts, or two would share a number.
  const int song = static_cast<int>(world().all<tmb_lagu>().size()) + 1;
  world().change<tmb_lagu>(self(), song, state_);
}

void object29::on_create() {
  self().sprite = &core::menu_header;
  self().layer = core::layer::cards;
  self().position.y -= step_up;
}

}  // namespace menu
