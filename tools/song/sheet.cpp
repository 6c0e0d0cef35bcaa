/*
 * Lays the song's words out in rows and works out where each syllable is drawn. The passages are
 * walked in order while `row` counts the rows used so far, empty ones included. Characters are
 * placed first and syllables take their edges from them. Sung lines are added in the order of
 * source.lines, which lets a Spot index both.
 */
#include "song/sheet.h"

#include "core/assets.h"
#include "core/sheet_layout.h"

namespace song {
namespace {

constexpr std::string_view closing_line = "SELESAI";
constexpr std::size_t shortest_wrapped_line = 50;

/// One placement to each character.
std::vector<Placement> place_characters(const runtime::TextLayout& layout, int first_row,
                                        const runtime::Typeface& typeface) {
  std::vector<Placement> characters;
  for (std::size_t index = 0; index < layout.row_count(); ++index) {
    const auto row = layout.row(index);
    // Each row is centred by its own width, so the two rows of a wrapped line have different
    // margins.
    const double margin = (core::interface_size.width - row.width) / 2;
    for (const runtime::Glyph& glyph : row.glyphs) {
      const double left = margin + glyph.x;
      characters.push_back({first_row + static_cast<int>(index), left,
                            left + typeface.advance(glyph.character) * core::font0.size});
    }
  }
  return characters;
}

std::vector<Placement> place_syllables(const Words& words,
                                       const std::vector<Placement>& characters) {
  // Syllable offsets count bytes while placements go by character. After a letter of two bytes the
  // two differ by one, so offsets are converted before they are used as an index.
  const auto characters_before = [&](std::size_t offset) {
    return character_count(std::string_view(words.text).substr(0, offset));
  };
  std::vector<Placement> placements;
  for (const Syllable& syllable : words.syllables) {
    placements.push_back(characters[characters_before(syllable.begin)]);
    // The end is exclusive, hence the - 1: characters 4 to 7 take the left edge of 4 and the right
    // edge of 6.
    placements.back().right = characters[characters_before(syllable.end) - 1].right;
  }
  return placements;
}

}  // namespace

Result<Sheet> lay_out_sheet(const Source& source, const runtime::Typeface& typeface) {
  Sheet sheet;
  Mistakes mistakes;
  int row = 0;
  for (const Passage& passage : source.passages) {
    sheet.lines.insert(sheet.lines.end(), passage.empty_rows_before, "");
    row += passage.empty_rows_before;
    for (std::size_t line = passage.first_line; line <= passage.last_line(); ++line) {
      const Lyric& lyric = source.lines[line];
      const std::string& text = lyric.words.text;
      const runtime::TextLayout layout(typeface, core::font0, text, core::wrap_width);
      const std::size_t length = character_count(text);
      // 49 characters must fit in one row, and 50 must take exactly two.
      if (layout.row_count() != (length < shortest_wrapped_line ? 1U : 2U)) {
        mistakes.add(lyric.place, "the line has ", length, " characters and is ",
                     std::lround(runtime::TextLayout(typeface, core::font0, text).row(0).width),
                     " wide; a row holds ", core::wrap_width, ", and lines of ",
                     shortest_wrapped_line, " characters or more must take two rows, others one");
      }
      sheet.lines.push_back(text);
      sheet.syllables.push_back(
          place_syllables(lyric.words, place_characters(layout, row, typeface)));
      // Added after the placements, which need the line's first row. A wrapped line is one entry
      // in sheet.lines but two rows here.
      row += static_cast<int>(layout.row_count());
    }
  }
  sheet.lines.insert(sheet.lines.end(), source.closing_empty_rows, "");
  sheet.lines.emplace_back(closing_line);
  if (mistakes.any()) {
    return mistakes.failure();
  }
  return sheet;
}

}  // namespace song
