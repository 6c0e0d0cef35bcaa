#pragma once

#include <array>

#include "runtime/sprite.h"
#include "runtime/text_layout.h"

namespace core {

using runtime::Font;
using runtime::Sprite;

inline constexpr runtime::Size interface_size{850, 500};
inline constexpr double stage_height = 8000;

inline constexpr Font font0{36};      ///< Lyrics.
inline constexpr Font font1{24, 1};   ///< Song titles and the elapsed time.
inline constexpr Font font3{26, -1};  ///< Figures: percent, volume, nudges.
inline constexpr Font font4{19};      ///< Toasts and other notices.
inline constexpr Font font5{28};      ///< The loading text.
inline constexpr Font font6{13, -3};  ///< Labels of the playback arrows, raised clear of the time.

// The menu.
inline constexpr Sprite image18{"menu_backdrop", interface_size};  ///< Its backdrop.
inline constexpr Sprite menu_header{"menu_header", {810, 104}, {405, 52}};
inline constexpr Sprite song_button{"song_button", {810, 62}, {405, 31}};
inline constexpr Sprite row_label{"row_label", {810, 66}, {405, 33}};
inline constexpr Sprite row_button{"row", {80, 76}, {}, 3};
inline constexpr Sprite sprite15{"bottom_bar", {880, 80}, {440, 15}};  ///< The bottom bar.
inline constexpr Sprite sprite17{"emblem", {44, 44}, {-5, 12}};        ///< The app's emblem.
inline constexpr Sprite toast_plate{"toast_plate", {600, 44}, {300, 11}};

// The stage. Its five backdrops first.
inline constexpr Sprite image19{"stage_backdrop_1", interface_size};
inline constexpr Sprite image20{"stage_backdrop_2", interface_size};
inline constexpr Sprite image21{"stage_backdrop_3", interface_size};
inline constexpr Sprite image22{"stage_backdrop_4", interface_size};
inline constexpr Sprite image23{"stage_backdrop_5", interface_size};
inline constexpr Sprite sprite4{"stage_valance", {880, 56}, {440, 38}};  ///< The top decoration.
inline constexpr Sprite sprite8{"sung_row", {850, 62}};  ///< The band behind the sung row.
inline constexpr Sprite pointer{"pointer", {32, 36}, {16, -4}};
/// The pause indicator. Its origin sets it above the record button's key area and notice.
inline constexpr Sprite sprite5{"pause", {64, 64}, {-12, 92}, 2};
/// The unseen strip that takes the indicator's taps, wherever the view has scrolled to.
inline constexpr Sprite pause_strip{
    "", {sprite5.size.width, stage_height}, {sprite5.origin.x, 0}, 2};
inline constexpr Sprite sprite12{"record", {72, 72}, {36, 36}, 2};     ///< The record button.
inline constexpr Sprite spr_ulang{"playback", {72, 72}, {36, 36}, 2};  ///< "Again": play and stop.
inline constexpr Sprite spr_up{"arrow_up", {76, 130}, {37, 43}};  ///< With a plate for the figure.
inline constexpr Sprite spr_down{"arrow_down", {76, 55}, {37, 43}};
inline constexpr Sprite time_plate{"time_plate", {190, 28}};
inline constexpr Sprite notice_plate{"notice_plate", {140, 28}, {70, 3}};

// House advertisements.
inline constexpr Sprite banner{"banner", {560, 44}};
inline constexpr Sprite card_record{"card_record", interface_size};
inline constexpr Sprite card_more_songs{"card_more_songs", interface_size};
inline constexpr Sprite card_sync{"card_sync", interface_size};

/// Every sprite that has art, so that a missing file is noticed at the start.
inline constexpr std::array all_sprites{
    image18,    menu_header, song_button, sprite15,    sprite17,        banner,      row_label,
    row_button, toast_plate, image19,     card_record, card_more_songs, card_sync,   image20,
    image21,    image22,     image23,     sprite4,     sprite8,         pointer,     sprite5,
    sprite12,   spr_ulang,   spr_up,      spr_down,    time_plate,      notice_plate};

}  // namespace core
