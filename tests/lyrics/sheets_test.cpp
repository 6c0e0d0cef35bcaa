/*
 * Checks the lyric sheets on stage: where their rows stand, when their sound starts, which sheet
 * is on top and when timed lines show. Songs come either from the book or from online slots, whose
 * text uses # as its line break, and the results are read from the screen, the mixer and the
 * shared clock value.
 */
#include "lyrics/sheets.h"

#include <gmock/gmock.h>

#include <set>

#include "support/phone.h"

namespace lyrics {
namespace {

using testing::ElementsAre;

class Sheets : public testing::Test, public support::Phone {
 protected:
  // Call this after launch(), because entering the menu clears the selection.
  void select_slot(int slot, const std::string& text, const runtime::Sound& sound) {
    state().ol[slot] = state().versi3 = true;
    state().tex[slot] = text;
    state().song[slot] = sound;
  }
};

TEST_F(Sheets, EachTierStartsItsSongInTheFirstFrameAndDrawsOnItsOwnGrid) {
  book.songs[10].text = book.songs[44].text = "satu\r\n\r\ntiga";
  const struct {
    int song;  // 0 for an online slot.
    double first_row;
    double third_row;
  } tiers[] = {{10, 120, 280}, {44, 310, 410}, {0, 310, 410}};

  for (const auto& [song, first_row, third_row] : tiers) {
    launch();
    if (song != 0) {
      enter_stage_with(song);
    } else {
      select_slot(200, "satu##tiga", book.sound_assets[1]);
      enter_stage();
    }
    EXPECT_EQ(mixer->playing_count(), 0);
    step();
    EXPECT_EQ(mixer->playing_count(), 1);
    // The empty middle row is not drawn but keeps its height: 120 to 280 is two rows of 80, and
    // 310 to 410 is two rows of 50.
    ASSERT_THAT(screen.texts(core::font0), ElementsAre("satu", "tiga"));
    const double width = runtime::TextLayout(*face, core::font0, "satu").row(0).width;
    EXPECT_EQ(screen.row("satu")->corner, (runtime::Point{425 - width / 2, first_row}));
    EXPECT_EQ(screen.row("tiga")->corner.y, third_row);
    EXPECT_EQ(screen.row("tiga")->colour, runtime::Colour::white);
    EXPECT_EQ(screen.picture(core::sprite8).has_value(), song != 10);
  }
}

TEST_F(Sheets, OfSeveralSelectedSongsTheLastInTheDispatchIsOnTopAndIsTheClock) {
  for (const int song : {1, 2, 22, 26}) {
    book.songs[song].text = std::to_string(song);
  }
  launch();
  state().v[1] = state().v[2] = state().v[26] = true;
  enter_stage_with(22);
  step();
  // Song 26 is selected as well but gets neither a sheet nor a sound here, hence three rows and
  // three sounds.
  EXPECT_THAT(screen.texts(core::font0), ElementsAre("22", "1", "2"));
  EXPECT_EQ(mixer->playing_count(), 3);

  launch();
  select_slot(5, "5", book.sound_assets[1]);
  // This is the only sound that carries 60, so a time near 60 shows that the last sheet's sound
  // drives waktu.
  select_slot(150, "150", {book.sound_assets[1].file, 60});
  select_slot(7, "7", book.sound_assets[1]);
  enter_stage();
  step();
  EXPECT_THAT(screen.texts(core::font0), ElementsAre("7", "5", "150"));
  EXPECT_NEAR(state().waktu, 60, 0.1);
}

TEST_F(Sheets, InPlaybackModeASlotShowsItsTextButWaitsForThePress) {
  launch();
  select_slot(1, "menunggu", book.sound_assets[1]);
  state().hapustmblrecord = true;
  enter_stage();
  step(20);
  EXPECT_TRUE(screen.row("menunggu"));
  EXPECT_EQ(mixer->playing_count(), 0);
  press('Q');
  step(8);
  EXPECT_EQ(mixer->playing_count(), 1);
}

TEST_F(Sheets, TimedLinesShowStrictlyInsideTheirWindows) {
  book.songs[26].lines = {{"first", {{21, 32}}},
                          {"next", {{32, 38}}},
                          {"early", {{51, 57.5}}},
                          {"late", {{57, 66}}},
                          {"reversed", {{91, 103}, {156, 83}}},
                          {"a#b#c", {{152, 164}, {164.5, 178}}}};
  launch();
  lay_out_room([&] { world().create<obj_lagu_timed>({}, 26, state(), book, *mixer); });
  EXPECT_EQ(mixer->playing_count(), 1);
  EXPECT_FALSE(state().kecepatanlagu);

  const std::pair<double, std::vector<std::string>> moments[] = {
      {21, {}},    {57.2, {"early", "late"}}, {31.9, {"first"}},
      {32, {}},    {100, {"reversed"}},       {120, {}},
      {164.2, {}}, {160, {"a", "b", "c"}}};
  // Both ends of a window are exclusive: at 32 neither "first" nor "next" shows. The window from
  // 156 to 83 holds no time at all, so nothing shows at 120. The times jump back and forth, as a
  // line depends on the current time alone.
  for (const auto& [time, lines] : moments) {
    state().waktu = time;
    step();
    EXPECT_EQ(screen.texts(), lines) << time;
  }
  EXPECT_NEAR(screen.row("b")->corner.y + face->line_height() * core::font0.size / 2, 250, 0.01);
  EXPECT_NEAR(screen.row("c")->corner.y - screen.row("b")->corner.y, 40, 0.01);
}

TEST_F(Sheets, TheStagePicksAmongFiveBackdropsThatStayPutBeneathTheScrollingText) {
  book.songs[1].scroll = {{0, core::CueClock::waktu, core::Comparison::at_least, 250, 2}};
  launch();
  state().v[1] = true;
  std::set<std::string_view> picked;
  // If the five were equally likely, 60 visits would leave one out in fewer than one of 100,000
  // runs.
  for (int visit = 0; visit < 60; ++visit) {
    mixer->stop_all();
    enter_stage();
    step(3);
    // The view must have moved, or backdrops that scroll with the text would pass the checks below
    // as well.
    ASSERT_GT(world().view().y, 0);
    picked.insert(screen.pictures.front().art);
    EXPECT_EQ(screen.pictures.front().area.corner(), runtime::Point{});
    EXPECT_NEAR(screen.picture(core::sprite4)->area.y, 0, 1e-9);
    EXPECT_EQ(screen.picture(core::sprite4)->rows_beneath, 0);
  }
  // The set is sorted, so the art names have to sort in this order too.
  EXPECT_THAT(picked, ElementsAre(core::image19.art, core::image20.art, core::image21.art,
                                  core::image22.art, core::image23.art));
}

}  // namespace
}  // namespace lyrics
