#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen.h"

namespace runtime {

enum class HorizontalAlignment { left, centre };
enum class VerticalAlignment { top, middle };

/// How the rows of a text are set. By default they are not wrapped and follow the font's height.
struct Paragraph {
  std::optional<double> line_separation;
  std::optional<double> wrap_width;
};

/// Draws in room coordinates, passing on to the screen only what lies in view.
class Canvas {
 public:
  Canvas(Screen& screen, const Typeface& typeface) : screen_(screen), typeface_(typeface) {}

  // The shared drawing state: a setting stays in force, across frames and rooms, until set again.
  Colour colour = Colour::white;
  Font font{16};
  HorizontalAlignment horizontal = HorizontalAlignment::left;
  VerticalAlignment vertical = VerticalAlignment::top;
  double alpha = 1;

  void begin_frame(Rect view);

  void draw_sprite(const Sprite& sprite, int frame, Point position, double y_scale = 1);
  void draw_text(Point position, std::string_view text, Paragraph paragraph = {});

 private:
  /// Kept for as long as its text is drawn in every frame.
  struct LaidOutText {
    std::string text;
    Font font;
    std::optional<double> wrap_width;
    TextLayout layout;
    bool drawn = false;
  };

  const TextLayout& layout_of(std::string_view text, std::optional<double> wrap_width);
  void draw_row(std::span<const Glyph> glyphs, Point corner);

  Screen& screen_;
  const Typeface& typeface_;
  Rect view_;
  std::vector<LaidOutText> texts_;
};

/// A number as it is shown: with at most two decimals, and no zeros at their end.
std::string number_text(double number);

}  // namespace runtime
