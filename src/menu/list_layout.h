#pragma once

#include <optional>

#include "core/song.h"

namespace menu {

// Where the list's entries stand in the menu room. Rows and labels know their song by y alone.

inline constexpr double row_x = 725;
inline constexpr double label_x = 425;
inline constexpr double row_spacing = 80;
inline constexpr double label_below_row = 40;

/// The top of the title of one of songs 1 to 25.
constexpr double title_y(int song) { return (song <= 3 ? 153 : 154) + 78 * (song - 1); }

constexpr double extra_song_row_y(int song) {
  return 2080 + row_spacing * (song - core::first_extra_song);
}

constexpr double slot_row_y(int slot) {
  return extra_song_row_y(core::last_song) + row_spacing * slot;
}

/// What a row stands for.
struct RowSong {
  bool online = false;
  int number = 0;  ///< Of the slot if online, else of the extra song.
};

constexpr std::optional<RowSong> song_of_row(double y) {
  if (y < extra_song_row_y(core::first_extra_song) || y > slot_row_y(core::last_slot)) {
    return std::nullopt;
  }
  const int slot = static_cast<int>((y - slot_row_y(0)) / row_spacing);
  if (y != slot_row_y(slot)) {
    return std::nullopt;
  }
  return slot > 0 ? RowSong{true, slot} : RowSong{false, core::last_song + slot};
}

}  // namespace menu
