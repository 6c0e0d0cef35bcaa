/*
 * Checks the menu's scrolling list with simulated touches: which taps pick a song, how far a drag
 * scrolls, what the bar covers, how labels name their rows, and how toasts fade and replace each
 * other. A touch carries two heights, one within its point and one in display pixels. Input is
 * acted on when a frame is stepped, so it matters whether a step comes between a move and the
 * lift.
 */
#include <gmock/gmock.h>

#include "menu/list_layout.h"
#include "menu/rows.h"
#include "menu/song_buttons.h"
#include "menu/titles.h"
#include "menu/toast.h"
#include "support/phone.h"

namespace menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SongList : public testing::Test, public support::Phone {
 protected:
  SongList() { launch(); }

  std::vector<int> selected() {
    std::vector<int> songs;
    for (int song = 1; song <= core::last_song; ++song) {
      if (state().v[song]) {
        songs.push_back(song);
      }
    }
    return songs;
  }

  /// Holds the touch for a frame at each of these heights, then lets go.
  void touch_along(std::initializer_list<double> path) {
    // The path must hold at least one height, as both its ends are read.
    input.touch_down({{200, *path.begin()}, *path.begin()});
    for (const double y : path) {
      input.touch_move({{200, y}, y});
      step();
    }
    input.touch_up({{200, std::rbegin(path)[0]}, std::rbegin(path)[0]});
    step(2);
  }
};

TEST_F(SongList, ATapOnATitlePicksThatSongAlone) {
  for (int song = 1; song <= core::last_menu_song; ++song) {
    // Picking a song leaves the menu, so each one needs a fresh launch.
    launch();
    scroll_to(title_y(song));
    const auto title = screen.row(std::to_string(song) + ". " + book.songs[song].title);
    ASSERT_TRUE(title) << song;
    tap(title->corner + runtime::Point{5, 5});
    EXPECT_THAT(selected(), ElementsAre(song));
    EXPECT_EQ(room(), core::room_load_ads);
  }
}

TEST_F(SongList, ButtonsOverlapNeitherEachOtherNorTheFirstRow) {
  double bottom = 0;
  for (const tmb_lagu* button : world().all<tmb_lagu>()) {
    // This relies on the world listing the buttons from top to bottom.
    EXPECT_GE(button->self().bounds().y, bottom);
    bottom = button->self().bounds().bottom();
  }
  EXPECT_LE(bottom, extra_song_row_y(core::first_extra_song));
}

TEST_F(SongList, AButtonThatNoRoomPlacesWorksAllTheSame) {
  world().create<tmb_lagu>({425, 60}, 30, state());
  tap({425, 60});
  EXPECT_THAT(selected(), ElementsAre(30));
}

TEST_F(SongList, TheListFollowsTheDisplaysPixelsAndStopsAtItsEnds) {
  input.touch_down({{200, 200}, 400});
  input.touch_move({{200, 150}, 300});
  step(2);
  // The display height went from 400 to 300 while the point moved by just 50, and the list follows
  // the display: 100.
  EXPECT_EQ(world().view().y, 100);
  EXPECT_EQ(screen.picture(core::sprite15)->area.y, 450);
  EXPECT_EQ(screen.picture(core::sprite17)->area.y, 453);
  input.touch_up({{200, 100}, 200});
  step(3);
  // The lift moved the touch by another 100 display pixels, and that distance counts too.
  EXPECT_EQ(world().view().y, 200);

  drag(100, 400);
  EXPECT_EQ(world().view().y, 0);
  drag(400, -30'000);
  EXPECT_EQ(world().view().bottom(), world().room().size.height);
  EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(SongList, ATapCountsOnlyIfItEndsOnThePixelRowWhereItBegan) {
  touch_along({170, 171});
  EXPECT_THAT(selected(), IsEmpty());
  touch_along({170, 171, 170});
  EXPECT_THAT(selected(), ElementsAre(1));
}

TEST_F(SongList, AFlickAsTheTouchLiftsScrollsButAJitterStillTaps) {
  const auto press_and_flick = [&](double from, double to) {
    input.touch_down({{300, from}, from});
    step(5);
    // No frame runs between this move and the lift, unlike in touch_along(), where a single pixel
    // voids the tap; here two pixels do not.
    input.touch_move({{300, to}, to});
    input.touch_up({{300, to}, to});
    step(3);
  };
  press_and_flick(400, 170);
  EXPECT_EQ(world().view().y, 230);
  // Takes back the 230 pixels of the first flick, so that song 1 is at height 170 again.
  press_and_flick(170, 400);
  EXPECT_THAT(selected(), IsEmpty());
  press_and_flick(170, 172);
  EXPECT_THAT(selected(), ElementsAre(1));
}

TEST_F(SongList, NothingThatMeetsTheBarTakesATap) {
  // With a download marked as running, a tap that reached a row or button would raise a toast, so
  // the absence of one shows that neither was reached.
  state().bisadownload99 = 1;
  tap({400, 495});
  tap({25, 475});
  EXPECT_FALSE(world().exists<Toast>());
  state().bisadownload99 = 0;

  // Song 5's button is clear of the drawn bar at first, but not of where the bar takes its test.
  drag(300, 300 - 76);
  tap({200, 400});
  EXPECT_THAT(selected(), IsEmpty());
  // One pixel more, 77 in all, brings the button clear of the bar.
  drag(300, 300 - 1);
  tap({200, 400});
  EXPECT_THAT(selected(), ElementsAre(5));
}

TEST_F(SongList, LabelsNameTheirRowsAndSleepFarFromTheView) {
  put_file("global judul.ini",
           support::global_section({"global.judul1=Satu", "global.judul200=Akhir"}));
  // The label gets no row number, so it has to find its row from where it stands.
  world().create<object28>({label_x, 4250}, state(), book);
  step(15);
  // The second round checks that labels that fell asleep wake up again.
  for (int visit = 0; visit < 2; ++visit) {
    scroll_to(4200);
    EXPECT_THAT(screen.texts(core::font1),
                ElementsAre(book.songs[54].title, book.songs[55].title, book.songs[56].title,
                            book.songs[57].title, "Satu", "link", "link"));
    EXPECT_EQ(screen.row("Satu")->corner.x, 47);
    scroll_to(20'200);
    EXPECT_TRUE(screen.row("Akhir"));
    EXPECT_LE(world().all<object28>().size() + world().all<obj_play_v2>().size(), 16);
  }
}

TEST_F(SongList, AToastFadesInAndOutOverAHundredFrames) {
  Toast::show(world(), obj_tidak_konek);
  for (int update = 1; update <= 98; ++update) {
    step();
    const auto toast = screen.row(obj_tidak_konek.text);
    ASSERT_TRUE(toast) << update;
    // The alpha rises to 0.98 at updates 49 and 50, then falls to 0.02 at update 98.
    EXPECT_NEAR(toast->alpha, 0.02 * (update < 50 ? update : 99 - update), 1e-9);
    EXPECT_GT(toast->corner.x, screen.picture(core::toast_plate)->area.x);
    EXPECT_EQ(screen.pictures.front().alpha, 1);
    // Asking again in each frame must neither add a toast nor restart the fade.
    Toast::show_unless_showing(world(), obj_tidak_konek);
  }
  EXPECT_EQ(step_until([&] { return !world().exists<Toast>(); }), 2);
}

TEST_F(SongList, SomeToastsRemoveOthers) {
  const auto toasts_after = [&](const ToastKind& kind) {
    Toast::show(world(), kind);
    step();
    return screen.texts(core::font4);
  };
  toasts_after(obj_sedang_download);
  toasts_after(obj_show_message);
  // The toast about the running download is gone, while two of the same kind stay together.
  EXPECT_THAT(toasts_after(obj_show_message),
              ElementsAre("File Sudah Di Download", "File Sudah Di Download"));
  EXPECT_THAT(toasts_after(obj_show_gagal), ElementsAre("Download Gagal"));
}

}  // namespace
}  // namespace menu
