#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/result.h"
#include "runtime/text_layout.h"

namespace platform {

/// How much of each pixel a glyph covers, 0 to 255, row by row from the top.
struct GlyphCoverage {
  int left = 0;      ///< Of the first column, from the pen.
  int baseline = 0;  ///< The first row below it.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// A TrueType file, measured and rasterised without hinting so that it scales evenly.
class TrueTypeFace final : public runtime::Typeface {
 public:
  static runtime::Result<std::unique_ptr<TrueTypeFace>> open(const std::filesystem::path& file);
  ~TrueTypeFace() override;

  double advance(char32_t character) const override;
  double line_height() const override;
  /// From the top of a line to its baseline, in ems.
  double ascent() const;

  /// The character itself, or what is shown in its place if the face lacks it.
  char32_t shown_for(char32_t character) const;
  GlyphCoverage rasterise(char32_t character, double pixels_to_the_em);

 private:
  struct Fonts;
  explicit TrueTypeFace(std::unique_ptr<Fonts> fonts);

  std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
