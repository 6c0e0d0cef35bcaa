/*
 * Puts one odd value at a time into all the catalog's files and checks that the user can still get
 * a failed download reported, play a slot and return to the menu. Slot 1 takes the value as title,
 * text and cues and has its song on the phone, while slot 2 takes it as its links.
 */
#include <gmock/gmock.h>

#include "menu/list_layout.h"
#include "support/phone.h"

namespace app {
namespace {

// Adds whole pieces until the length is reached, so the result may run over: a piece of 3 bytes
// and a length of 4 give 6 bytes. The piece must not be empty, or the loop would not end.
std::string repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) {
    text += piece;
  }
  return text;
}

TEST(OutsideInput, NoCatalogValueKeepsASlotFromBeingPlayedAndLeft) {
  const std::string values[] = {
      repeated("x", 1'000'000),     repeated("#", 1'000'000),
      repeated("x ", 1'000'000),    repeated("\xFF\xC0\xE2\x80", 100'000),
      repeated("\u0301", 100'000),  "\U0001F3A4 \u202E 歌",
      std::string("a\0b\x01\"", 5), "1e308",
      repeated("x", 5'000'000),
  };
  for (const std::string& value : values) {
    SCOPED_TRACE(value.substr(0, 20));
    support::Phone phone;
    const auto put = [&](const std::string& file, const std::string& key) {
      phone.put_file(file, support::global_section({key + value}));
    };
    put("global judul.ini", "global.judul1=");
    put("global text.ini", "global.tex1=");
    put("global link.ini", "global.link2=");
    put("global link algoritma.ini", "global.algo2=");
    put("info.ini", "global.info=");
    put("algoritma1.ini", "global.algoritma1=");
    phone.put_file("song1.ogg", support::host_file("song1.ogg"));
    // With the host stopped, slot 1 can play only from the file put on the phone just before.
    phone.host.stop();
    phone.launch();
    phone.fetch_catalog();

    phone.tap_row(menu::slot_row_y(2));
    phone.finish_downloads();
    EXPECT_TRUE(phone.screen.row("Download Gagal"));
    phone.tap_row(menu::slot_row_y(1));
    phone.step(2);
    phone.enter_stage();
    phone.step(5);
    EXPECT_EQ(phone.mixer->playing_count(), 1);
    // Even a text of millions of bytes may put no more than a screenful of rows on the screen.
    EXPECT_LT(phone.screen.rows.size(), 30);
    phone.press_and_release(runtime::key::back);
    EXPECT_TRUE(phone.step_until_room(core::room_menu));
  }
}

}  // namespace
}  // namespace app
