/*
 * Checks how cue times move the scrolled text and the pointer. The tests fill the book or the
 * loaded times, select songs, place one object and then set the time by hand, one frame per
 * reading. Scroll cues add to the position and are spent through latches, whereas the pointer can
 * go back to an earlier place when the time does.
 */
#include <gmock/gmock.h>

#include "cues/pointer.h"
#include "cues/scrollers.h"
#include "support/phone.h"

namespace cues {
namespace {

using core::Comparison;
using core::CueClock;
using runtime::Point;

core::song_cue jump(double time, int latch, double move = 250) {
  return {time, CueClock::waktu, Comparison::at_least, move, latch};
}

/// A room with no clock in it, so that the test sets the time.
class Cues : public testing::Test, public support::Phone {
 protected:
  Cues() { launch(); }

  // Fills placed_, which position_at() follows, so it has to be called first.
  template <class T>
  void place(Point position = {}) {
    lay_out_room([=, this] { placed_ = &world().create<T>(position, state(), book).self(); });
    step();
  }

  Point position_at(double waktu) {
    state().waktu = waktu;
    step();
    return placed_->position;
  }

 private:
  const runtime::Instance* placed_ = nullptr;
};

TEST_F(Cues, EveryPassedCueMovesTheScrollerOnce) {
  book.songs[4].scroll = {jump(90, 5), jump(70, 4), jump(41, 3), jump(40, 2), jump(42, 30, 20)};
  state().v[4] = true;
  place<obj_gerakv1>();
  EXPECT_EQ(position_at(39.99).y, 0);
  EXPECT_EQ(position_at(40).y, 250);
  // The cues at 41, 70 and 90 add 750 to the first 250 and the one at 42 adds 20, which makes
  // 1020. Going back in time and forward again adds nothing, as the latches are spent.
  EXPECT_EQ(position_at(95).y, 1020);
  EXPECT_EQ(position_at(0).y, 1020);
  EXPECT_EQ(position_at(95).y, 1020);
}

TEST_F(Cues, SelectedSongsShareTheLatchesInTheOrderOfTheirTables) {
  book.songs[1].scroll = {jump(50, 2), jump(60, 3, 1)};
  book.songs[22].scroll = {jump(55, 2), jump(60, 3, 20)};
  state().v[1] = state().v[22] = true;
  place<obj_gerakv1>();
  // Both songs have passed a cue with latch 2, yet only one moves the text. At 60 song 22 takes
  // latch 3 first, so 20 is added and not song 1's 1.
  EXPECT_EQ(position_at(56).y, 250);
  EXPECT_EQ(position_at(60).y, 270);
}

TEST_F(Cues, ExtraSongsStepByEitherClockOnFreshLatches) {
  book.songs[1].scroll = {jump(0, 1, 20)};
  book.songs[31].scroll = {{189, CueClock::waktu, Comparison::greater, 50, 1}};
  book.songs[52].scroll = {{214.6, CueClock::gerak, Comparison::at_least, 50, 3},
                           {214, CueClock::gerak, Comparison::at_least, 50, 2}};
  state().v[1] = state().v[31] = state().v[52] = state().versi2 = true;
  place<obj_gerakv1>();
  EXPECT_TRUE(world().exists<obj_gerakv2>());
  EXPECT_EQ(position_at(189).y, 20);
  // Song 31 moves on latch 1 although song 1 has already spent a latch of that number. At exactly
  // 189 its strict comparison still held it back.
  EXPECT_EQ(position_at(300).y, 70);
  state().gerak = 214;
  EXPECT_EQ(position_at(0).y, 120);
  state().gerak = 215;
  press(runtime::key::down);
  EXPECT_EQ(position_at(0).y, 170);
}

TEST_F(Cues, OnlineSlotsStepByTheLoadedTimesAndTheDownKey) {
  state().versi2 = state().versi3 = true;
  place<obj_gerakv1>();
  EXPECT_EQ(world().all<Scroller>().size(), 1);
  state().algoritma[2] = 0;
  state().algoritma[3] = std::nullopt;
  state().algoritma[100] = 5.1;
  EXPECT_EQ(position_at(0).y, 0);
  EXPECT_EQ(position_at(5.1).y, 50);
  EXPECT_EQ(position_at(5.2).y, 150);
  press(runtime::key::down);
  EXPECT_EQ(position_at(5.2).y, 200);
  // By now 99 cues and one key press have moved the text by 50 each, which makes 5000; cue 3 is
  // empty and never fires.
  EXPECT_EQ(position_at(501).y, 5000);
}

TEST_F(Cues, ThePointerStandsAtThePassedCueThatIsListedLast) {
  book.songs[1].pointer = {{32.34, 259, 94}, {29.87, 395, 89}, {30.57, 473, 88},
                           {30.97, 554, 88}, {31.71, 657, 89}, {32.94, 162, 168}};
  book.songs[5].pointer = {{46.54, 5, 5}};
  state().v[1] = state().v[5] = true;
  place<object100>({-1, -1});
  // At 32.5 the cue of 31.71 wins over the later 32.34 because it is listed after it. At 1 no cue
  // has passed, and the pointer stays where it was.
  const std::pair<double, Point> moments[] = {{29.87, {-1, -1}}, {30, {395, 89}}, {32.5, {657, 89}},
                                              {33, {162, 168}},  {47, {5, 5}},    {31, {554, 88}},
                                              {1, {554, 88}}};
  for (const auto& [time, place] : moments) {
    EXPECT_EQ(position_at(time), place) << time;
  }
  EXPECT_TRUE(screen.picture(core::pointer));

  state().versi3 = true;
  place<object100>({100, 100});
  EXPECT_FALSE(screen.picture(core::pointer));
}

}  // namespace
}  // namespace cues
