/*
 * Turns drawing calls in room coordinates into calls on the screen, relative to the view's corner,
 * and drops what would not be seen. Text takes a longer path: draw_text gets its rows from
 * layout_of, which keeps finished layouts from frame to frame, picks the rows that cross the view,
 * and has draw_row narrow each to the glyphs near it. begin_frame must open each frame, because it
 * sets the view that all of this is measured against and decides which layouts are kept.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

// More than fit across the view, unless they are marks without width piled on one spot.
constexpr std::size_t most_glyphs_in_a_row = 400;
// No glyph reaches further than this many ems from its pen.
constexpr double glyph_reach = 2;

}  // namespace

void Canvas::begin_frame(Rect view) {
  view_ = view;
  // Must run before the marks are cleared, or every layout would go. One that was not asked for
  // since the last call is dropped here.
  std::erase_if(texts_, [](const LaidOutText& text) { return !text.drawn; });
  for (LaidOutText& text : texts_) {
    text.drawn = false;
  }
}

void Canvas::draw_sprite(const Sprite& sprite, int frame, Point position, double y_scale) {
  const Rect area = sprite.placed_at(position, y_scale);
  if (alpha > 0 && !sprite.art.empty() && area.overlaps(view_)) {
    // Alpha may be set above 1, but the screen takes at most 1.
    screen_.draw_sprite(sprite, frame, area.moved(Point{} - view_.corner()), std::min(alpha, 1.0));
  }
}

void Canvas::draw_text(Point position, std::string_view text, Paragraph paragraph) {
  if (alpha <= 0) {
    return;
  }
  const TextLayout& layout = layout_of(text, paragraph.wrap_width);
  const auto rows = static_cast<double>(layout.row_count());
  const double row_height = typeface_.line_height() * font.size;
  const double separation = paragraph.line_separation.value_or(row_height);

  Point corner = position - view_.corner() + Point{0, font.drop};
  if (vertical == VerticalAlignment::middle) {
    // Three rows of height 16 at a separation of 20 are 2 * 20 + 16 = 56 high, so the corner moves
    // up by 28.
    corner.y -= ((rows - 1) * separation + row_height) / 2;
  }
  // The first row whose top is at or below y, or the row count if there is none. With the corner
  // at -50, a separation of 20 and a row height of 16, y = -16 gives ceil(1.7) = 2: row 1 ends at
  // -14, just above the view. The separation must be above zero.
  const auto first_row_below = [&](double y) {
    return static_cast<std::size_t>(std::clamp(std::ceil((y - corner.y) / separation), 0.0, rows));
  };
  const std::size_t end = first_row_below(view_.height);
  for (std::size_t index = first_row_below(-row_height); index < end; ++index) {
    const TextLayout::Row row = layout.row(index);
    const double indent = horizontal == HorizontalAlignment::centre ? -row.width / 2 : 0;
    draw_row(row.glyphs, corner + Point{indent, static_cast<double>(index) * separation});
  }
}

const TextLayout& Canvas::layout_of(std::string_view text, std::optional<double> wrap_width) {
  auto known = std::find_if(texts_.begin(), texts_.end(), [&](const LaidOutText& other) {
    return other.font == font && other.wrap_width == wrap_width && other.text == text;
  });
  if (known == texts_.end()) {
    // An insertion may move the other entries, so a returned layout is good only until the next
    // call or begin_frame.
    known = texts_.insert(
        known, {std::string(text), font, wrap_width, {typeface_, font, text, wrap_width}});
  }
  known->drawn = true;
  return known->layout;
}

void Canvas::draw_row(std::span<const Glyph> glyphs, Point corner) {
  const auto first_right_of = [&](double x) {
    // The binary search relies on glyph positions that never decrease along the row.
    return std::partition_point(glyphs.begin(), glyphs.end(),
                                [&](const Glyph& glyph) { return corner.x + glyph.x < x; });
  };
  const double reach = glyph_reach * font.size;
  const std::span in_view(first_right_of(-reach), first_right_of(view_.width + reach));
  if (!in_view.empty()) {
    screen_.draw_glyphs(in_view.first(std::min(in_view.size(), most_glyphs_in_a_row)), corner, font,
                        colour, std::min(alpha, 1.0));
  }
}

std::string number_text(double number) {
  // The longest double has 309 digits before the point; a sign, the point and two decimals bring
  // that to 313 characters, which fit in 316.
  std::array<char, std::numeric_limits<double>::max_exponent10 + 8> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                     std::chars_format::fixed, 2);
  std::string text(digits.data(), written.ptr);
  // Turns 2.50 into "2.5" and 100.00 into "100."; the point shields the zeros before it and is
  // then removed itself.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) {
    text.pop_back();
  }
  return text;
}

}  // namespace runtime
