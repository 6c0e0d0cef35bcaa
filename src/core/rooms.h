#pragma once

#include "runtime/world.h"

namespace core {

inline constexpr runtime::RoomId room2{0};           ///< Start-up.
inline constexpr runtime::RoomId room_menu{1};       ///< The song list.
inline constexpr runtime::RoomId room_load_ads{2};   ///< The loading screen before the stage.
inline constexpr runtime::RoomId room3{3};           ///< The stage.
inline constexpr runtime::RoomId room_load_ads5{4};  ///< The loading screen back to the menu.

/// The drawing order in every room, back to front. What does not draw stays on layer 0.
namespace layer {
enum : int { backdrop = 1, highlight, cards, text, decoration, pointer, controls, notices };
}  // namespace layer

}  // namespace core
