#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/interface.h"

namespace runtime {

/// The app's one typeface at some size.
struct Font {
  double size = 0;  ///< Room units to the em.
  double drop = 0;  ///< How much lower than the face's own measures its lines are set.

  friend constexpr bool operator==(Font, Font) = default;
};

/// The measures of the typeface, in ems, so that a layout is the same at every window size.
class Typeface : public Interface {
 public:
  virtual double advance(char32_t character) const = 0;
  virtual double line_height() const = 0;
};

struct Glyph {
  char32_t character = 0;
  float x = 0;  ///< From the left end of its row.
};

/// A UTF-8 text broken into rows: at every `#`, CR LF, CR or LF and, given a wrap width, at the
/// last blank that keeps a row within it. A word wider than that has a row to itself.
class TextLayout {
 public:
  struct Row {
    std::span<const Glyph> glyphs;
    double width = 0;
  };

  TextLayout(const Typeface& typeface, Font font, std::string_view text,
             std::optional<double> wrap_width = std::nullopt);

  /// At least 1.
  std::size_t row_count() const { return row_ends_.size(); }
  Row row(std::size_t index) const;

 private:
  struct RowEnd {
    std::uint32_t glyph_count = 0;  ///< Of this row and all before it.
    float width = 0;
  };

  void end_row(std::size_t glyph_count, double width);

  std::vector<Glyph> glyphs_;
  std::vector<RowEnd> row_ends_;
};

}  // namespace runtime
