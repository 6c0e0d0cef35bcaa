#pragma once

#include <cstdint>
#include <span>

#include "runtime/geometry.h"
#include "runtime/interface.h"
#include "runtime/sprite.h"
#include "runtime/text_layout.h"

namespace runtime {

/// 24 bits, with red in the low byte.
enum class Colour : std::uint32_t { black = 0, red = 255, white = 16777215 };

/// Draws straight to the display, with no full-screen buffer in between. Positions are room units
/// from the view's top-left corner; alphas lie above 0 and up to 1.
class Screen : public Interface {
 public:
  /// Starts a black frame.
  virtual void begin_frame() = 0;
  virtual void draw_sprite(const Sprite& sprite, int frame, Rect area, double alpha) = 0;
  /// `corner` is the top-left one of the row that the glyphs belong to.
  virtual void draw_glyphs(std::span<const Glyph> glyphs, Point corner, Font font, Colour colour,
                           double alpha) = 0;
  virtual void end_frame() = 0;
};

}  // namespace runtime
