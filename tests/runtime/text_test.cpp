/*
 * Checks how text is cut into rows and which of them reach the screen. `EvenTypeface` lets widths
 * and corners be worked out by counting characters. The canvas tests begin a frame with a view,
 * draw into it and read back what `FakeScreen` recorded.
 */
#include <gmock/gmock.h>

#include "runtime/canvas.h"
#include "runtime/even_typeface.h"
#include "support/fake_screen.h"

namespace runtime {
namespace {

using testing::ElementsAre;

std::vector<std::u32string> rows_of(std::string_view text, std::optional<double> wrap_width) {
  // The typeface is a temporary that is gone after this line, so the layout must have done its
  // measuring by then.
  const TextLayout layout(EvenTypeface(), Font{1}, text, wrap_width);
  std::vector<std::u32string> rows(layout.row_count());
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const TextLayout::Row row = layout.row(index);
    for (const Glyph& glyph : row.glyphs) {
      // Skips what lies at or past the row's width, such as a space at which the row was wrapped.
      if (glyph.x < row.width) {
        rows[index] += glyph.character;
      }
    }
  }
  return rows;
}

TEST(TextLayout, BreaksWrapsAndSurvivesBadBytes) {
  const struct {
    std::string_view text;
    std::vector<std::u32string> rows;
  } cases[] = {
      {"", {U""}},
      {"a#b\r\n\r\nc#", {U"a", U"b", U"", U"c", U""}},
      {"abc de", {U"abc de"}},
      {"abc def gh ij", {U"abc", U"def gh", U"ij"}},
      {"abcdef   g", {U"abcdef", U"g"}},
      {"a bcdefghij k", {U"a", U"bcdefghij", U"k"}},
      {"  abcdefgh", {U"  abcdefgh"}},
      {"a b#cdefghij", {U"a b", U"cdefghij"}},
      {"“é…”\U0001F3A4", {U"“é…”\U0001F3A4"}},
      {"\x80\xFFz\xE2\x80", {U"\uFFFD\uFFFDz\uFFFD\uFFFD"}},
      {"\xC0\xA3\xED\xA0\x80", {std::u32string(5, 0xFFFD)}},  // An overlong '#', a surrogate.
  };
  // Six characters fit: "def gh" fills a row exactly, while the nine of "bcdefghij" stay whole on
  // a row of their own.
  for (const auto& [text, rows] : cases) {
    EXPECT_EQ(rows_of(text, 6), rows) << text;
  }
  EXPECT_THAT(rows_of("abc def gh ij", std::nullopt), ElementsAre(U"abc def gh ij"));
}

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() { canvas.font = {10}; }

  void begin_frame(double view_top) {
    screen.begin_frame();
    canvas.begin_frame({0, view_top, 200, 100});
  }

  support::FakeScreen screen;
  EvenTypeface typeface;
  Canvas canvas{screen, typeface};
};

TEST_F(CanvasTest, AlignsRowsAndDrawsOnlyThoseInView) {
  begin_frame(105);
  canvas.horizontal = HorizontalAlignment::centre;
  // Rows begin at 0, 50, 100 and so on, each 10 high, and the view covers 105 to 205, so "two" and
  // "four" show only in part. "four" is 40 wide, which puts its corner at 100 - 20 = 80 and 200 -
  // 105 = 95.
  canvas.draw_text({100, 0}, "0#1#two#3#four#5", {50, std::nullopt});
  EXPECT_THAT(screen.texts(), ElementsAre("two", "3", "four"));
  EXPECT_EQ(screen.row("four")->corner, (Point{80, 95}));

  canvas.vertical = VerticalAlignment::middle;
  canvas.draw_text({100, 155}, "a#b#c", {20, std::nullopt});
  EXPECT_EQ(screen.row("b")->corner, (Point{95, 45}));
}

TEST_F(CanvasTest, AMegabyteIsLaidOutOnceAndDrawnOnlyAsFarAsItShows) {
  std::string accents;
  while (accents.size() < 1'000'000) {
    // Accents have no width, so they all lie at one place in the view and position alone cannot
    // cut them short.
    accents += "\u0301";
  }
  canvas.horizontal = HorizontalAlignment::centre;
  for (const std::string& text : {std::string(1'000'000, 'x'), accents}) {
    for (int frame = 0; frame < 3; ++frame) {
      begin_frame(0);
      typeface.measured = 0;
      canvas.draw_text({100, 0}, text, {50, 190});
      EXPECT_EQ(typeface.measured > 0, frame == 0);
      ASSERT_EQ(screen.rows.size(), 1);
      EXPECT_LT(screen.rows[0].text.size(), 1000);
    }
  }
}

TEST(NumberText, ShowsAtMostTwoDecimals) {
  EXPECT_EQ(number_text(0), "0");
  EXPECT_EQ(number_text(500), "500");
  EXPECT_EQ(number_text(5.1), "5.1");
  EXPECT_EQ(number_text(-12.346), "-12.35");
  // A minus sign and 309 digits, with no decimals.
  EXPECT_EQ(number_text(-1.7e308).size(), 310);
}

}  // namespace
}  // namespace runtime
