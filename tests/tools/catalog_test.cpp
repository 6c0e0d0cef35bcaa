/*
 * Builds a catalog with one song in slot 2 and checks the text of the ini files that come out, for
 * the filled slot and for the empty ones around it.
 */
#include "song/catalog.h"

#include <gmock/gmock.h>

namespace song {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Catalog, DescribesReleasedAndUnreleasedSlots) {
  core::Song song;
  song.title = "Judul";
  song.audio = "song2.ogg";
  song.text = "Satu\r\n\r\nSELESAI";
  // The cue for latch 2 stands first, yet algoritma1 must come out as 14 and algoritma2 as 120.25.
  song.scroll = {{.time = 120.25, .latch = 2}, {.time = 14, .latch = 1}};

  auto files = catalog_files({{2, song}}, "https://host/a", "Halo\nkawan\n");

  // Five general files and algoritma2.ini for the single released song.
  EXPECT_EQ(files.size(), 6);
  EXPECT_THAT(
      files["global judul.ini"],
      AllOf(HasSubstr("[global]\nglobal.judul1=\"Belum Di Rilis\"\nglobal.judul2=\"Judul\""),
            EndsWith("global.judul200=\"Belum Di Rilis\"\n")));
  EXPECT_THAT(files["global link.ini"], HasSubstr(".link2=\"https://host/a/song2.ogg?dl=1\""));
  EXPECT_THAT(files["global text.ini"], HasSubstr(".tex2=\"Satu##SELESAI\""));
  EXPECT_THAT(files["global link algoritma.ini"],
              HasSubstr(".algo2=\"https://host/a/algoritma2.ini?dl=1\""));
  // The inner line break becomes #, and the closing one is dropped.
  EXPECT_EQ(files["info.ini"], "[global]\nglobal.info=\"Halo#kawan\"\n");
  EXPECT_THAT(files["algoritma2.ini"],
              AllOf(HasSubstr(".algoritma1=\"14\"\nglobal.algoritma2=\"120.25\""),
                    EndsWith("global.algoritma100=\"9999\"\n")));
}

}  // namespace
}  // namespace song
