/*
 * Checks what a tap on the row of an extra song or an online slot does: fetch its file, report a
 * problem or pick the song. The frame of the row's button tells its condition: 0 when not fetched,
 * 1 while its download runs, 2 when the file is ready. While one download runs, taps on rows and
 * songs are held back with a toast. The host is told how to answer before a tap, and
 * finish_downloads() brings the result in before the screen and the folder are looked at.
 */
#include <gmock/gmock.h>

#include "menu/list_layout.h"
#include "menu/toast.h"
#include "support/folder_listing.h"
#include "support/phone.h"

namespace menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double row_31 = extra_song_row_y(31);

class Rows : public testing::Test, public support::Phone {
 protected:
  // Finds the button by the height at which scroll_to() leaves the row, and returns -1 if none is
  // drawn there.
  int frame_of_row(double y) {
    const double top = scroll_to(y);
    for (const auto& picture : screen.pictures) {
      if (picture.art == core::row_button.art && picture.area.y == top) {
        return picture.frame;
      }
    }
    return -1;
  }

  void launch_online() {
    launch();
    fetch_catalog();
  }

  const std::string song = support::host_file("lagu31.ogg");
};

TEST_F(Rows, AnExtraSongDownloadsBehindTheGateAndCanThenBePicked) {
  launch_online();
  // Keeps the download unfinished, so that the taps below meet it while it is running.
  host.hold("lagu31.ogg");
  tap_row(row_31);
  EXPECT_EQ(frame_of_row(row_31), 1);
  EXPECT_THAT(screen.texts(core::font3), IsEmpty());
  network.wait_for_progress(std::ssize(song) / 2);
  step();
  // Progress may already be a little past half, and the figure rounds up, so 51 is as good as 50.
  EXPECT_THAT(screen.texts(core::font3), ElementsAre(testing::AnyOf("50", "51")));

  tap_row(row_31);
  tap_row(extra_song_row_y(32));
  tap_song_button(1);
  EXPECT_EQ(room(), core::room_menu);
  EXPECT_EQ(world().all<Toast>().size(), 1);
  EXPECT_TRUE(screen.row("Sedang Melakukan Proses Download"));

  host.release("lagu31.ogg");  // With its row far out of view.
  finish_downloads();
  EXPECT_TRUE(screen.row("File Sudah Di Download"));
  EXPECT_FALSE(screen.row("Sedang Melakukan Proses Download"));
  EXPECT_EQ(frame_of_row(row_31), 2);
  EXPECT_THAT(screen.texts(core::font3), IsEmpty());
  EXPECT_EQ(host.requests("lagu31.ogg") + host.requests("lagu32.ogg"), 1);

  tap_row(row_31);
  EXPECT_EQ(room(), core::room_load_ads);
  EXPECT_TRUE(state().v[31] && state().versi2 && !state().versi3);
}

TEST_F(Rows, ThePercentFigureRoundsUpButNeverPastAHundred) {
  launch_online();
  tap_row(row_31);
  // One byte in a thousand already shows 1, while nothing received yet, or a length of -1, shows
  // no figure.
  const struct {
    std::int64_t received;
    std::int64_t length;
    std::vector<std::string> figure;
  } cases[] = {{1, 1000, {"1"}}, {57, 57, {"100"}}, {0, 1000, {}}, {500, -1, {}}};
  for (const auto& [received, length, figure] : cases) {
    network.pretend({network.latest_download, runtime::DownloadStatus::progress, length, received});
    step();
    EXPECT_EQ(screen.texts(core::font3), figure);
  }
}

TEST_F(Rows, EveryBadAnswerFailsCleanlyAndTheNextTapSucceeds) {
  const std::string name = "lagu31.ogg";
  const std::string tenth = song.substr(0, song.size() / 10);
  // Each entry below pairs a label for the trace with a way to spoil the answer, which runs after
  // the catalog has loaded and just before the tap.
  const std::pair<const char*, std::function<void()>> answers[] = {
      {"not found", [&] { host.answer_with(name, 404); }},
      {"server error", [&] { host.answer_with(name, 500); }},
      {"error page as 200", [&] { host.serve(name, "<html>Quota exceeded</html>"); }},
      {"empty", [&] { host.serve(name, ""); }},
      {"only a header", [&] { host.serve(name, song.substr(0, 100)); }},
      {"half uploaded", [&] { host.serve(name, tenth); }},
      {"a tenth, with no length",
       [&] {
         // With no length announced, counting bytes cannot show that the rest is lacking, yet the
         // row must fail.
         host.serve(name, tenth);
         host.hide_length(name);
       }},
      {"a tenth as 206", [&] { host.serve_part(name, tenth, song.size()); }},
      {"cut short", [&] { host.cut_short(name); }},
      {"sent to a local file", [&] { host.redirect(name, "file://" KARAOKE_HOST_DIR "/" + name); }},
      {"host down", [&] { host.stop(); }},
  };
  for (const auto& [what, spoil] : answers) {
    SCOPED_TRACE(what);
    // The round before ended with the file in place, which would make the row ready at once.
    std::filesystem::remove(folder / name);
    network.connected = false;
    launch_online();
    const auto files_before = support::names_in(folder.path());
    spoil();
    tap_row(row_31);
    finish_downloads();
    EXPECT_TRUE(screen.row("Download Gagal"));
    EXPECT_EQ(frame_of_row(row_31), 0);
    EXPECT_THAT(screen.texts(core::font3), IsEmpty());
    // A failed download must leave no new file behind, not even a partial one.
    EXPECT_EQ(support::names_in(folder.path()), files_before);

    // Undoes every kind of spoiling, whichever one this round used.
    host.stop();
    host.start();
    host.serve(name, song);
    host.release(name);
    tap_row(row_31);
    finish_downloads();
    EXPECT_EQ(frame_of_row(row_31), 2);
  }
}

TEST_F(Rows, OfflineARowSaysSoOnceButADownloadedOneStillPlays) {
  // The file is in place before the launch, so slot 200 counts as downloaded without a network.
  put_file("song200.ogg", song);
  launch();
  tap_row(row_31);
  tap_row(row_31);
  EXPECT_EQ(world().all<Toast>().size(), 1);
  EXPECT_TRUE(screen.row("Ukuran File 1 MB ':' Periksa Jaringan Internet Anda !!!"));
  EXPECT_EQ(frame_of_row(row_31), 0);

  tap_row(slot_row_y(200));
  EXPECT_TRUE(state().ol[200] && state().versi3 && !state().versi2);
  step_until_room(core::room3);
  step();
  EXPECT_EQ(mixer->playing_count(), 1);
}

TEST_F(Rows, ASlotFetchesItsCueFileTooButDoesNotDependOnIt) {
  launch_online();
  tap_row(slot_row_y(1));
  finish_downloads();
  EXPECT_EQ(support::read_file(folder / "algoritma1.ini"), support::host_file("algoritma1.ini"));

  host.answer_with("algoritma2.ini", 404);
  tap_row(slot_row_y(2));
  finish_downloads();
  // The song alone decides whether the row is ready.
  EXPECT_EQ(frame_of_row(slot_row_y(2)), 2);
  EXPECT_FALSE(screen.row("Download Gagal"));
}

TEST_F(Rows, PickingASlotFetchesItsCueFileOnlyWhileThatIsMissing) {
  const std::string name = "algoritma1.ini";
  // Returns whether the first cue has a time once the stage is reached.
  const auto pick_and_sing = [&] {
    tap_row(slot_row_y(1));
    finish_downloads();
    EXPECT_TRUE(step_until_room(core::room3));
    return state().algoritma[1].has_value();
  };
  const auto come_back = [&] {
    launch_online();
    finish_downloads();
  };
  host.answer_with(name, 503);
  launch_online();
  tap_row(slot_row_y(1));
  finish_downloads();
  host.serve(name, "<html>Try later</html>");
  EXPECT_FALSE(pick_and_sing());

  host.serve(name, support::host_file(name));
  come_back();
  EXPECT_TRUE(pick_and_sing());
  come_back();
  EXPECT_TRUE(pick_and_sing());
  // One request came with the download and got a 503, one came at the first pick and got a web
  // page, and one came at the second pick and succeeded. The third pick finds the file and asks
  // for nothing.
  EXPECT_EQ(host.requests(name), 3);
}

TEST_F(Rows, ACatalogsLinksReachOnlyTheWebAndChooseNoPath) {
  host.serve("elsewhere.ogg", song);
  host.serve("global link.ini",
             support::global_section({"global.link1=file://" KARAOKE_HOST_DIR "/lagu31.ogg",
                                      "global.link2=" + host.url() + "/../../elsewhere.ogg"}));
  launch_online();
  // Slot 1's link is a local file and slot 4 has no entry, so both stay at 0. Slot 2's odd path is
  // fetched, but the file is saved under the slot's own name.
  for (const int slot : {1, 2, 4}) {
    tap_row(slot_row_y(slot));
    finish_downloads();
    EXPECT_EQ(frame_of_row(slot_row_y(slot)), slot == 2 ? 2 : 0);
  }
  EXPECT_EQ(support::read_file(folder / "song2.ogg"), song);
}

}  // namespace
}  // namespace menu
