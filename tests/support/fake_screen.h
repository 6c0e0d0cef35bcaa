/*
 * Keeps what the latest frame drew as plain lists, for tests to look through once the frame is
 * over. `begin_frame` empties both lists and the draw calls append to them, so the order in a list
 * is the order of drawing. The lookups return copies, which outlast the next frame.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen.h"

namespace support {

/// Remembers what the latest frame drew.
class FakeScreen final : public runtime::Screen {
 public:
  struct Picture {
    // Borrowed from the sprite, so it holds only as long as the sprite's own text does.
    std::string_view art;
    int frame = 0;
    runtime::Rect area;
    double alpha = 1;
    std::size_t rows_beneath = 0;  ///< The rows of text that were drawn before it.
  };

  /// One row of text. Characters beyond ASCII read as '?'.
  struct Row {
    std::string text;
    runtime::Point corner;
    runtime::Font font;
    runtime::Colour colour{};
    double alpha = 1;
  };

  std::vector<Picture> pictures;
  std::vector<Row> rows;

  std::optional<Picture> picture(const runtime::Sprite& sprite) const {
    const auto found = std::ranges::find(pictures, sprite.art, &Picture::art);
    return found != pictures.end() ? std::optional(*found) : std::nullopt;
  }

  // Finds the first row with exactly this text; later rows with the same text go unseen.
  std::optional<Row> row(std::string_view text) const {
    const auto found = std::ranges::find(rows, text, &Row::text);
    return found != rows.end() ? std::optional(*found) : std::nullopt;
  }

  std::vector<std::string> texts(std::optional<runtime::Font> font = std::nullopt) const {
    std::vector<std::string> found;
    for (const Row& drawn : rows) {
      if (!font || drawn.font == font) {
        found.push_back(drawn.text);
      }
    }
    return found;
  }

  void begin_frame() override {
    pictures.clear();
    rows.clear();
  }

  void draw_sprite(const runtime::Sprite& sprite, int frame, runtime::Rect area,
                   double alpha) override {
    // The row count at this moment orders the picture against the text, which two separate lists
    // would otherwise lose.
    pictures.push_back({sprite.art, frame, area, alpha, rows.size()});
  }

  void draw_glyphs(std::span<const runtime::Glyph> glyphs, runtime::Point corner,
                   runtime::Font font, runtime::Colour colour, double alpha) override {
    std::string text;
    for (const runtime::Glyph& glyph : glyphs) {
      // Adds one character for each glyph, so the length of the text is the number of glyphs
      // drawn.
      text += glyph.character < 128 ? static_cast<char>(glyph.character) : '?';
    }
    rows.push_back({std::move(text), corner, font, colour, alpha});
  }

  void end_frame() override {}
};

}  // namespace support
