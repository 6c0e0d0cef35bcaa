/*
 * Starts whatever the menu selected when the stage opens. Both objects set an alarm on creation
 * and start the audio when it fires: songs by creating an obj_lagu that plays itself, slots by
 * playing their stream directly. In playback mode neither starts anything, as the playback
 * controller does so itself. The slot object also draws the slot's lyrics.
 */
#include "lyrics/song_start.h"

#include <array>

#include "core/playback_mode.h"
#include "core/rooms.h"
#include "lyrics/sheets.h"

namespace lyrics {
namespace {

constexpr int start_alarm = 0;
constexpr int slot_priority = 1;

/// The extra songs follow these in rising order.
constexpr std::array<int, core::last_menu_song> menu_song_order{
    22, 12, 21, 15, 25, 3, 16, 1, 2, 4, 5, 7, 8, 6, 9, 10, 11, 13, 14, 18, 19, 20, 23, 24, 17};

/// 100 down to 1, then 200 down to 101.
constexpr auto slot_order = [] {
  // Index 0 puts slot 100 first and slot 200 at position 100; index 99 puts slot 1 at position 99
  // and slot 101 last.
  constexpr int half = core::last_slot / 2;
  std::array<int, core::last_slot> order{};
  for (int index = 0; index < half; ++index) {
    order[index] = half - index;
    order[half + index] = core::last_slot - index;
  }
  return order;
}();

}  // namespace

void SongDispatch::start_songs(runtime::World& world) const {
  const auto start_if_selected = [&](int number) {
    if (state_.v[number]) {
      world.create<obj_lagu>({}, number, state_, book_, audio_);
    }
  };
  for (const int number : menu_song_order) {
    start_if_selected(number);
  }
  for (int number = core::first_extra_song; number <= core::last_song; ++number) {
    start_if_selected(number);
  }
}

void SongDispatch::start_slots() const {
  for (const int slot : slot_order) {
    if (state_.ol[slot]) {
      // If several slots are selected, each is played and the last one in the order leaves its
      // instance here.
      state_.kecepatanlagu =
          audio_.play(state_.song[slot].value_or(runtime::Sound{}), slot_priority);
    }
  }
}

void obj_panggil::on_create() {
  set_alarm(start_alarm, 1);
  if (world().exists<core::PlaybackMode>()) {
    world().destroy(self());
  }
}

void obj_panggil::on_alarm(int /*alarm*/) { dispatch_.start_songs(world()); }

void obj_song_online::on_create() {
  self().layer = core::layer::text;
  set_alarm(start_alarm, 1);
  if (!state_.versi3) {
    world().destroy(self());
  }
}

void obj_song_online::on_alarm(int /*alarm*/) {
  // The check is made here, not on creation, because the object must live on in playback mode to
  // draw the text.
  if (!world().exists<core::PlaybackMode>()) {
    dispatch_.start_slots();
  }
}

void obj_song_online::on_draw(runtime::Canvas& canvas) {
  set_lyric_style(canvas);
  for (const int slot : slot_order) {
    if (state_.ol[slot]) {
      draw_sheet(canvas, world().room().size, core::downloaded_sheet, state_.tex[slot]);
    }
  }
  // set_lyric_style leaves centred alignment in force, so left is set again for what is drawn
  // next.
  canvas.horizontal = runtime::HorizontalAlignment::left;
}

}  // namespace lyrics
