/*
 * Checks how the song catalog gets from the host into the shared state, on a simulated phone with
 * its own folder and host. Titles, links, texts and cue links are staged under names with 99 in
 * them and replace the last good files only as a whole valid set; the menu reads the files into
 * state() every fifteen frames. The tests put files or answers in place, launch, step or fetch,
 * and then look at the state, the folder or the request counts. The cue tests read single slots'
 * files through obj_read2.
 */
#include <gmock/gmock.h>

#include "catalog/catalog_files.h"
#include "catalog/cue_loader.h"
#include "catalog/placeholders.h"
#include "support/folder_listing.h"
#include "support/phone.h"

namespace catalog {
namespace {

using support::global_section;
using testing::ElementsAre;
using testing::HasSubstr;

class Catalog : public testing::Test, public support::Phone {
 protected:
  // One count per catalog file, so that Each(n) shows that all five were requested equally often.
  std::vector<int> requests() const {
    return {host.requests("global judul.ini"), host.requests("global link algoritma.ini"),
            host.requests("global link.ini"), host.requests("global text.ini"),
            host.requests("info.ini")};
  }

  // Launches afresh, which clears the previous selection, and creates obj_read2 without stepping,
  // so its creation alone must load the cues.
  void load_cues(std::initializer_list<int> slots) {
    launch();
    for (const int slot : slots) {
      state().ol[slot] = true;
    }
    world().create<obj_read2>({}, state(), files);
  }

  const std::string first_title = app::Settings().catalog.expected_first_title;
};

TEST_F(Catalog, AFirstRunOfflineShowsPlaceholdersFromTheFifteenthFrame) {
  launch();
  // The change comes on the 14th step and the next one 15 steps later, which fits a launch that
  // runs the first frame itself.
  step(13);
  EXPECT_EQ(state().judul[1], "Akan Hadir");
  EXPECT_EQ(state().algo[1], "");
  step();
  EXPECT_EQ(state().judul[200], "Belum Di Rilis");
  EXPECT_EQ(state().algo[1], "link");
  EXPECT_EQ(state().info, "");
  EXPECT_EQ(state().tesjaringan, "link");
  EXPECT_THAT(support::names_in(folder.path()), ElementsAre("global judul.ini"));
}

TEST_F(Catalog, ReadsOnlyItsOwnKeysAndDoesSoEveryFifteenFrames) {
  // Two near misses, a key in another section and a key without its prefix, must leave the default
  // "link" in place.
  put_file("global judul.ini",
           "[other]\nglobal.judul2=B\n" + global_section({"global.judul1=A#a", "judul3=C"}));
  launch();
  step(14);
  EXPECT_EQ(state().judul[1], "A#a");
  EXPECT_EQ(state().judul[2], "link");
  EXPECT_EQ(state().judul[3], "link");

  put_file("global text.ini", global_section({"global.tex200=\"satu; dua=tiga#empat\""}));
  EXPECT_EQ(step_until([&] { return state().tex[200] == "satu; dua=tiga#empat"; }), 15);
}

TEST_F(Catalog, IsRequestedTwiceWhenOnlineFromTheStartAndOnceWhenOnlineLater) {
  launch();
  step(300);
  fetch_catalog();
  finish_downloads();
  EXPECT_THAT(requests(), testing::Each(1));
  EXPECT_EQ(state().judul[1], first_title);
  EXPECT_EQ(state().judul[200], "Belum Di Rilis");
  EXPECT_EQ(state().link[1], host.url_of("song1.ogg"));
  EXPECT_THAT(support::names_in(folder.path()), testing::Each(testing::Not(HasSubstr("99"))));

  launch();
  step(300);
  finish_downloads();
  // Counts carry over between launches: one request from the first, which was offline for 300
  // frames, plus two from the second, online from the start, make three.
  EXPECT_THAT(requests(), testing::Each(3));
}

TEST_F(Catalog, OnlyAWholeValidDownloadReplacesTheLastGoodOne) {
  const auto serve_titles = [&](const std::string& first) {
    host.serve("global judul.ini",
               global_section({"global.judul1=" + first, "global.judul2=Baru"}));
  };
  // Title 1 has to match the expected first title for a set to be taken, so title 2 is the one
  // that tells which set is in force.
  const auto second_title_after_a_visit = [&] {
    launch();
    fetch_catalog();
    return state().judul[2];
  };
  const std::string last_good = second_title_after_a_visit();

  serve_titles(first_title);
  host.answer_with("global text.ini", 404);
  EXPECT_EQ(second_title_after_a_visit(), last_good);
  EXPECT_TRUE(files.exists("global link99.ini"));

  // Now the first title is wrong, so the set is refused even when the text file is served again
  // and the set is complete. The info text and tesjaringan change all the same.
  serve_titles("Judul Lain");
  host.serve("info.ini", global_section({"global.info=Kabar"}));
  EXPECT_EQ(second_title_after_a_visit(), last_good);
  host.answer_with("global text.ini", 200);
  EXPECT_EQ(second_title_after_a_visit(), last_good);
  EXPECT_EQ(state().tesjaringan, "Judul Lain");
  EXPECT_EQ(state().info, "Kabar");

  host.stop();
  EXPECT_EQ(second_title_after_a_visit(), last_good);

  // The copies that earlier runs staged still count.
  put_file("global judul99.ini",
           global_section({"global.judul1=" + first_title, "global.judul2=Baru"}));
  EXPECT_EQ(second_title_after_a_visit(), "Baru");
}

TEST_F(Catalog, AnErrorPageThatComesAsSuccessReplacesNothing) {
  launch();
  fetch_catalog();
  for (const char* name :
       {"global text.ini", "global link.ini", "global link algoritma.ini", "info.ini"}) {
    const std::string good = support::read_file(folder / name);
    host.serve(name, "<html>Quota exceeded</html>");
    // Copies that an earlier round staged would make up for the bad one.
    for (const RecordFile& file : {title_file, link_file, text_file, cue_link_file}) {
      std::filesystem::remove(folder / std::string(file.staging_name));
    }
    launch();
    fetch_catalog();
    EXPECT_TRUE(support::read_file(folder / name) == good) << name;
    host.serve(name, good);
  }
}

TEST_F(Catalog, TheInfoTextStandsInTheMiddleOfTheLoadingScreen) {
  put_file("info.ini", global_section({"global.info=satu#dua#tiga"}));
  launch();
  step(15);
  tap_song_button(1);
  step(2);
  // Row "dua" is the middle one of three, so its centre, half a line below its top, lies at 250.
  EXPECT_NEAR(screen.row("dua")->corner.y + face->line_height() * core::font4.size / 2, 250, 0.01);
  EXPECT_NEAR(screen.row("tiga")->corner.y - screen.row("dua")->corner.y, 20, 0.01);
  EXPECT_EQ(screen.row("Loading Interestial . ")->corner.y, 400);
}

TEST_F(Catalog, ThePlaceholderWriterResetsTheLinksAndNothingElse) {
  put_file("global link.ini", global_section({"global.link7=http://x/", "kept=yes"}));
  launch();
  world().create<write_lagu>({}, files);
  const std::string titles = support::read_file(folder / "read judul.ini");
  world().create<write_lagu>({}, files);
  step(15);

  EXPECT_EQ(state().link[7], "link");
  EXPECT_EQ(state().judul[7], "Belum Di Rilis");
  // These are 200 links plus the unrelated key "kept", which the writer leaves alone.
  EXPECT_EQ(files.read_ini("global link.ini", "global")->size(), 201);
  EXPECT_EQ(files.read_ini("read link.ini", "link")->at("link200"), "link");
  EXPECT_EQ(files.read_ini("read lirik.ini", "lirik")->at("lirik1"), "lirik");
  EXPECT_THAT(titles, HasSubstr("judul100=kamu\njudul200=kamu\njudul199=kamu\n"));
  EXPECT_EQ(support::read_file(folder / "read judul.ini"), titles);
}

TEST_F(Catalog, ACueThatIsAbsentOrNoNumberNeverFires) {
  const std::pair<const char*, core::CueTime> values[] = {
      {"12.5", 12.5}, {"\"7\"", 7}, {"0", 0},     {"", {}},     {"soon", {}},
      {"3,5", {}},    {"nan", {}},  {"-inf", {}}, {"1e999", {}}};
  for (const auto& [text, time] : values) {
    put_file("algoritma9.ini",
             global_section({std::string("global.algoritma100=") + text, "global.algoritma101=1"}));
    load_cues({9});
    EXPECT_EQ(state().algoritma[100], time) << text;
    // Once a file is read, a cue it lacks becomes empty; number 101 is outside the range that is
    // read and keeps its default of 500.
    EXPECT_EQ(state().algoritma[99], std::nullopt);
    EXPECT_EQ(state().algoritma[101], 500);
  }
}

TEST_F(Catalog, WithoutItsCueFileASlotsLyricsStayOnScreen) {
  launch();
  state().ol[1] = state().versi3 = true;
  state().song[1] = book.sound_assets[1];
  enter_stage();
  step(60);
  EXPECT_EQ(world().view().y, 0);
  EXPECT_TRUE(screen.row("0"));
}

TEST_F(Catalog, OfSeveralSelectedSlotsTheLastVisitedGivesTheCues) {
  for (const int slot : {3, 7, 120, 150}) {
    // Each file's first cue is its slot number, so the value names the file that won: 7 after 3,
    // but 120 rather than 150. With no slot selected the default of 5.1 stays.
    put_file("algoritma" + std::to_string(slot) + ".ini",
             global_section({"global.algoritma1=" + std::to_string(slot)}));
  }
  load_cues({});
  EXPECT_EQ(state().algoritma[1], 5.1);
  load_cues({3, 7});
  EXPECT_EQ(state().algoritma[1], 7);
  load_cues({7, 120, 150});
  EXPECT_EQ(state().algoritma[1], 120);
}

}  // namespace
}  // namespace catalog
