/*
 * Composes small variants of one song text and checks the cues, windows and messages that result.
 * A test names its changes as pairs of old and new text; compose_edited applies them, parses the
 * result and composes it with a typeface of fixed widths, so that positions can be worked out by
 * hand. The tests of good songs go through song_of, which also sends the song through JSON and
 * back. The test of mistakes calls compose_edited directly, because it needs the failure.
 */
#include "song/composer.h"

#include <gmock/gmock.h>

#include "core/assets.h"
#include "song/parser.h"
#include "song/song_json.h"

namespace song {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// Every character is 17 wide, so that 49 of them fit in a row and 50 do not.
class EvenTypeface final : public runtime::Typeface {
 public:
  // Divided by the font size because an advance is a share of it: 17 / size times size gives 17
  // again. The W is far wider, so that a line can be too wide with few characters: "WaWa ceWah"
  // takes 3 * 300 + 7 * 17 = 1019.
  double advance(char32_t character) const override {
    return (character == 'W' ? 300 : 17) / core::font0.size;
  }
  double line_height() const override { return 1; }
};

// At tempo 120 a line takes 4 s, and its four syllables begin 0, 0.5, 1 and 2 s into it.
constexpr std::string_view pointer_song = R"(title: Uji
audio: uji.ogg
priority: 10
style: pop
key: C
tempo: 120
sheet: pointer
sung: 10 48
cues: 18
jumps: 2 24 41
small move: 2 30
intro: verse
form: A / B ~ / A / B
[tune verse]
I 1- 2- 3--- | V 2---
I 3- 4- 5--- | I 1---
[words A: verse]
Pagi cerah
Bunga merah
[words B: verse]
Burung terbang
Hati senang
)";

using Edits = std::vector<std::pair<std::string_view, std::string_view>>;

// Edits are applied in order, to the first match in the text as edited so far. A text to be
// replaced must occur there: otherwise find gives npos and replace throws.
Result<Composition> compose_edited(const Edits& edits) {
  std::string text(pointer_song);
  for (const auto& [from, to] : edits) {
    text.replace(text.find(from), from.size(), to);
  }
  auto source = parse_source("uji.song", text);
  if (!source) {
    return source.failure();
  }
  return compose(std::move(*source), "nowhere", EvenTypeface{});
}

/// The song as the app will read it.
core::Song song_of(const Edits& edits) {
  const auto composition = compose_edited(edits);
  if (!composition) {
    // A fatal assertion cannot be used in a function that returns a value. The test goes on with
    // an empty song, so tests check a list's size with ASSERT_EQ before they index it.
    ADD_FAILURE() << composition.failure().message;
    return {};
  }
  return *core::parse_song(to_json(composition->song));
}

// Must match these lines of pointer_song letter for letter, since tests swap the whole block for
// the settings of another kind of sheet.
constexpr std::string_view pointer_settings =
    "sheet: pointer\nsung: 10 48\ncues: 18\njumps: 2 24 41\nsmall move: 2 30";

TEST(Composer, PointerStopsOverTheMiddleOfEachWordAsItsNoteBegins) {
  // Sixteen cues are one for each word sung, repeats included. The last word then begins at 47,
  // one second before its final syllable, so the end of the sung time moves from 48 to 47.
  const core::Song song = song_of({{"cues: 18", "cues: 16"}, {"10 48", "10 47"}});
  EXPECT_THAT(song.text, testing::StartsWith("Pagi cerah\r\nBunga merah\r\n\r\nBurung"));
  EXPECT_THAT(song.text, testing::EndsWith("Hati senang\r\nSELESAI"));
  ASSERT_EQ(song.pointer.size(), 16);
  // "Pagi cerah" is 10 * 17 = 170 wide. The middle of "Pagi" lies 34 from its left edge and that
  // of "cerah" 127.5, which gives the 94 between 374 and 468 after rounding.
  EXPECT_THAT(song.pointer[0], FieldsAre(10, 374, 82));
  EXPECT_THAT(song.pointer[1], FieldsAre(11, 468, 82));
  // Three rows below the first, counting the blank one between the stanzas: 82 + 3 * 80 = 322. The
  // longer line starts further left, as rows are centred.
  EXPECT_THAT(song.pointer[4], FieldsAre(18, 357, 322));
  EXPECT_THAT(song.pointer[8], FieldsAre(34, 374, 562));  // After four bars of interlude.
  EXPECT_EQ(song.pointer.back().time, 47);
  // The small move comes 2 s after the first jump, at 24 + 2 = 26, and carries latch 30. The jumps
  // are expected latest first.
  EXPECT_THAT(song.scroll, ElementsAre(FieldsAre(41, _, _, 250, 3), FieldsAre(24, _, _, 250, 2),
                                       FieldsAre(26, _, _, 20, 30)));
}

// The 16 words leave 8 of the 24 cues to spare, one for each of the 8 lines sung. It goes to the
// line's last syllable, which begins at 2 s and is held longest. A word with two cues is pointed
// at syllable by syllable: 442 and 485 in place of 468 for the whole of "cerah".
TEST(Composer, SpareCuesGoToTheLongestHeldSyllables) {
  const core::Song song = song_of({{"cues: 18", "cues: 24"}});
  ASSERT_EQ(song.pointer.size(), 24);
  EXPECT_THAT(song.pointer[1], FieldsAre(11, 442, 82));  // ce-
  EXPECT_THAT(song.pointer[2], FieldsAre(12, 485, 82));  // -rah
}

// The dots make the last line too long for one row, so "senang!" wraps and gets its own step at
// 23, when it is sung. The blank row between the stanzas gets one at 17, after the last syllable
// at 16 and before the next row at 18. Steps take latches from 2 upwards in order of time, while
// latch 1 is set aside for 60.5.
TEST(Composer, StepsComeForEmptyWrappedAndClosingRows) {
  const core::Song song =
      song_of({{pointer_settings,
                "sheet: steps\nsung: 10 23\nclock: gerak\nclosing steps: 28 60.5\nlatch one: 60.5"},
               {"A / B ~ / A / B", "A / B /"},
               {"Hati senang", "Hati....................................... senang!"}});
  std::vector<std::pair<int, double>> steps;
  for (const core::song_cue& cue : song.scroll) {
    EXPECT_THAT(cue, FieldsAre(_, core::CueClock::gerak, core::Comparison::at_least, 50, _));
    steps.emplace_back(cue.latch, cue.time);
  }
  EXPECT_EQ(steps, (decltype(steps){
                       {8, 28}, {7, 23}, {6, 22}, {5, 18}, {4, 17}, {3, 14}, {2, 10}, {1, 60.5}}));
}

// The first window is given in the settings and the others are derived. The second passage is sung
// from 18 and opens at 17. After the interlude the words return at 34 and their window opens at
// 32; it closes at 40.9, just before the next one opens at 41. The last close is given as 55.
TEST(Composer, WindowsOpenBeforeTheirWordsAndNeverOverlap) {
  const core::Song song =
      song_of({{pointer_settings, "sheet: windows\nsung: 10\nwindows: 9 16.5\nlast close: 55"},
               {"A / B ~ / A / B", "A B ~4 A B"}});
  EXPECT_THAT(song.lines,
              ElementsAre(FieldsAre("Pagi cerah#Bunga merah",
                                    ElementsAre(FieldsAre(9, 16.5), FieldsAre(32, 40.9))),
                          FieldsAre("Burung terbang#Hati senang",
                                    ElementsAre(FieldsAre(17, 26), FieldsAre(41, 55)))));
}

TEST(Composer, AMistakeNamesFileLineAndReason) {
  const std::pair<Edits, std::string_view> cases[] = {
      {{{"title: Uji", ""}}, ":1: the setting \"title\" is missing"},
      {{{"priority: 10", "priority: 10\ntempi: 3"}}, ":4: this kind of song has no setting"},
      {{{"style: pop", "style: polka"}}, ":4: expected one of pop, ballad"},
      {{{"key: C", "key: H"}}, ":5: expected a key"},
      {{{"tempo: 120", "tempo: 70"}}, ":6: at tempo 70 the form leaves -3 bars"},
      {{{"10 48", "48 10"}}, ":8: expected rising times"},
      {{{"cues: 18", "cues: 13"}}, ":9: 16 words are sung, repeats included: 3 too many"},
      {{{"cues: 18", "cues: 40"}}, ":9: 32 syllables are sung, repeats included: 8 too few"},
      {{{"2 24 41", "2 12 44"}}, ":10: the jump at 12 s hides the words: row 1 must have had"},
      {{{"2 24 41", "2 24 49"}}, ":10: the jump at 49 s hides the words: row 9 must not begin"},
      {{{"move: 2 30", "move: 2 3"}}, ":11: expected the seconds after the first jump and a latch"},
      {{{"intro: verse", "intro: verse:2-3"}}, ":12: \"verse:2-3\" is not within lines 1-2"},
      {{{"form: A", "form: C"}}, ":13: nothing is called \"C\""},
      {{{"form: A", "form: ~ A"}}, ":13: the form must begin and end with words"},
      {{{"I 1- 2-", "I 1- 9-"}}, ":15: \"9-\" is neither a note, a rest nor a chord"},
      {{{"I 1- 2-", "I 1-- 2-"}}, ":15: the bar \"I 1-- 2- 3---\" has 9 eighths"},
      {{{"I 1- 2-", "1- I 2-"}}, ":15: the line's first bar must begin with a chord"},
      {{{"I 1- 2-", "I 1/ 2-"}}, ":15: at tempo 117 a syllable gets less than"},
      {{{"I 3- 4-", "3------- | I 4-"}}, ":16: the upbeat begins before the last note of line 15"},
      {{{"5---", "5'---"}}, ":16: the highest note stands 19 semitones above the lowest"},
      {{{"5---", "3'---"}, {"key: C", "key: G"}}, ":16: in G the tunes leave the range"},
      {{{"Bunga merah\n", ""}}, ":17: the stanza has 1 lines, its tune 2"},
      {{{"Pagi cerah", "Pagi ini cerah sekali"}},
       ":18: the line has 9 syllables (Pa-gi i-ni ce-rah se-ka-li), its tune 4 notes (line 15)"},
      {{{"Pagi cerah", "Pagi # cerah"}}, ":18: only letters and punctuation"},
      {{{"Pagi cerah", "WaWa ceWah"}}, ":18: the line has 10 characters and is 1019 wide"},
      {{{pointer_settings, "sheet: steps\nsung: 10\nclosing steps: 20"}},
       ":9: the closing steps must follow the last note"},
      {{{pointer_settings, "sheet: windows\nsung: 10\nwindows: 9 19"}},
       ":9: the window 9 to 19 must hold one whole passage"},
  };
  for (const auto& [edits, message] : cases) {
    const auto composition = compose_edited(edits);
    // Fatal, because a composition that succeeded has no failure to read in the next line.
    ASSERT_FALSE(composition) << message;
    EXPECT_THAT(composition.failure().message, HasSubstr(concat("uji.song", message)));
  }
}

}  // namespace
}  // namespace song
