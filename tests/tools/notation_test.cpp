/*
 * Checks the three notations that songs are built from: how words are split into syllables, how a
 * tune's text becomes notes and chords, and whether the patterns of each style fill a bar. Notes
 * are compared as start, length and pitch, counted in ticks and in semitones from the tonic.
 */
#include <gmock/gmock.h>

#include "song/styles.h"
#include "song/syllables.h"
#include "song/tune.h"

namespace song {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Syllables, FollowIndonesianSpellingUnlessMarked) {
  const std::pair<const char*, const char*> cases[] = {
      {"Menyanyi, bangga dengan akhir", "Me-nya-nyi bang-ga de-ngan a-khir"},
      {"pantai bagaikan saudara kaubawa", "pan-tai ba-gai-kan sau-da-ra kau-ba-wa"},
      {"laut air kaum mau kebaikan", "la-ut a-ir ka-um ma-u ke-ba-i-kan"},
      {"kupu-kupu t'lah ‘kan tiada…", "ku-pu-ku-pu lah kan ti-a-da"},
      {"istri amplop pengrajin", "is-tri am-plop peng-ra-jin"},
      {"menanda/i ta+ufan", "me-nan-da-i tau-fan"},
  };
  for (const auto& [written, sung] : cases) {
    EXPECT_EQ(split_syllables(written)->hyphenated(), sung);
  }
  // The marks / and + steer the split, one parting vowels and the other joining them, and must
  // vanish from the text that is shown.
  EXPECT_EQ(split_syllables("menanda/i ta+ufan")->text, "menandai taufan");
}

TEST(Tune, ReadsUpbeatsRestsTiesAndChords) {
  const auto phrase = parse_phrase("5, #7, | i 1- . 3/ 4/ 5--- | - V7 2'", {9, true}, 16);
  ASSERT_TRUE(phrase);
  EXPECT_EQ(phrase->bars, 2);
  // With 16 ticks in a bar a plain note lasts 2, and / halves it. The upbeat lies before tick 0
  // and is not counted as a bar. The 5--- starts at 8 and lasts 8, and the - after the bar line
  // ties 2 more to it, making 10.
  EXPECT_THAT(phrase->notes, ElementsAre(FieldsAre(-4, 2, -5), FieldsAre(-2, 2, -1),
                                         FieldsAre(0, 4, 0), FieldsAre(6, 1, 3), FieldsAre(7, 1, 5),
                                         FieldsAre(8, 10, 7), FieldsAre(18, 2, 14)));
  EXPECT_THAT(chord_at(phrase->chords, 17).tones(), ElementsAre(0, 3, 7));
  EXPECT_THAT(chord_at(phrase->chords, 18).tones(), ElementsAre(7, 11, 14, 17));
}

TEST(Tune, BendsToALineThatIsASyllableOff) {
  const Phrase phrase = *parse_phrase("I 1 1 3- 5---", {}, 16);
  // For a fifth syllable the 3- is split into two equal notes, although the closing 5--- is
  // longer. For three, the two notes of the same pitch are joined. A failure would show as an
  // empty list of notes.
  EXPECT_THAT(with_note_count(phrase, 5).value_or(Phrase{}).notes,
              ElementsAre(FieldsAre(0, 2, 0), FieldsAre(2, 2, 0), FieldsAre(4, 2, 4),
                          FieldsAre(6, 2, 4), FieldsAre(8, 8, 7)));
  EXPECT_THAT(with_note_count(phrase, 3).value_or(Phrase{}).notes,
              ElementsAre(FieldsAre(0, 4, 0), FieldsAre(4, 4, 4), FieldsAre(8, 8, 7)));
}

// A pattern has one character for each tick, and the band reads drum patterns by tick number, so a
// short one would be read past its end.
TEST(Styles, EveryPatternFillsOneBar) {
  for (const Style& style : all_styles()) {
    const auto length = testing::SizeIs(style.ticks_per_bar());
    for (const Drum& drum : style.drums) {
      EXPECT_THAT(drum.pattern, FieldsAre(length, length)) << style.name;
    }
    for (const Player& player : style.players) {
      EXPECT_THAT(player.pattern, FieldsAre(length, length)) << style.name;
    }
  }
}

}  // namespace
}  // namespace song
