/*
 * Decodes a text and sets it into rows in a single pass of the constructor. The glyphs of all rows
 * lie one after another in one vector, and each row end stores the running glyph count, so that
 * row() can cut its row out between two neighbouring counts. A wrap is noticed only once a word
 * has grown too wide; the word's glyphs, already placed, are then shifted to the start of a new
 * row.
 */
#include "runtime/text_layout.h"

#include <array>
#include <bit>

namespace runtime {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

/// Takes one character off the front of a text that is not empty. A byte that starts no valid
/// UTF-8 sequence becomes the replacement character.
char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: none for ASCII, three for 0xE2. A single one
  // marks a continuation byte, which cannot start a character.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) {
    return lead;
  }
  if (length == 1 || length > 4 || text.size() < length - 1) {
    return replacement_character;
  }
  char32_t character = lead & (0x7FU >> length);
  for (const char next : text.substr(0, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if (std::countl_one(byte) != 1) {
      // Only the lead byte is gone by now, so decoding resumes at the byte right after it.
      return replacement_character;
    }
    character = character << 6U | (byte & 0x3FU);
  }
  // Rejects characters written with more bytes than they need, such as 0xC0 0x80, which would
  // decode to 0.
  constexpr std::array<char32_t, 5> least_of_length{0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < least_of_length[length] || character > 0x10FFFF || surrogate) {
    return replacement_character;
  }
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

TextLayout::TextLayout(const Typeface& typeface, Font font, std::string_view text,
                       std::optional<double> wrap_width) {
  // Each glyph uses up at least one byte, so this is enough for the whole text.
  glyphs_.reserve(text.size());
  double pen = 0;
  // Where the row can be broken: before its latest word, unless that is its first.
  std::size_t word_start = 0;
  double width_before_word = 0;
  double width_without_blanks = 0;
  bool after_blank = false;

  while (!text.empty()) {
    if (text.starts_with("\r\n")) {
      // Drops the CR, so that the pair ends one row and not two.
      text.remove_prefix(1);
    }
    const char32_t character = take_character(text);
    if (character == '#' || character == '\n' || character == '\r') {
      // Blanks at the end count towards the width here, unlike at a wrap.
      end_row(glyphs_.size(), pen);
      pen = width_before_word = width_without_blanks = 0;
      continue;
    }

    const bool blank = character == ' ';
    if (after_blank && !blank) {
      word_start = glyphs_.size();
      width_before_word = width_without_blanks;
    }
    after_blank = blank;
    glyphs_.push_back({character, static_cast<float>(pen)});
    pen += typeface.advance(character) * font.size;
    if (blank) {
      continue;
    }

    // With glyphs 5 wide and a wrap width of 30, "abc defg" overflows at the f, with the pen at
    // 35. The row ends with a width of 15, "def" shifts left by 20, and the pen goes on from 15. A
    // width of 0 before the word means there is nowhere to break.
    if (wrap_width && pen > *wrap_width && width_before_word > 0) {
      end_row(word_start, width_before_word);
      const float shift = glyphs_[word_start].x;
      for (Glyph& glyph : std::span(glyphs_).subspan(word_start)) {
        glyph.x -= shift;
      }
      pen -= shift;
      width_before_word = 0;
    }
    width_without_blanks = pen;
  }
  // Runs for an empty text too, which therefore has one empty row.
  end_row(glyphs_.size(), pen);
}

TextLayout::Row TextLayout::row(std::size_t index) const {
  const std::size_t first = index == 0 ? 0 : row_ends_[index - 1].glyph_count;
  const RowEnd& end = row_ends_[index];
  return {std::span(glyphs_).subspan(first, end.glyph_count - first), end.width};
}

void TextLayout::end_row(std::size_t glyph_count, double width) {
  row_ends_.push_back({static_cast<std::uint32_t>(glyph_count), static_cast<float>(width)});
}

}  // namespace runtime
