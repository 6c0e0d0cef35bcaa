#include "app/settings.h"

#include <utility>

#include "core/file_names.h"

namespace app {

Settings::Settings() : Settings(KARAOKE_HOST) {}

Settings::Settings(std::string host_url) : host(std::move(host_url)) {
  const auto link = [this](const std::string& file) { return host + "/" + file + "?dl=1"; };

  for (int song = core::first_extra_song; song <= core::last_song; ++song) {
    song_links[song] = link(core::extra_song_file(song));
  }

  catalog = {
      .file_judul = link("global%20judul.ini"),
      .file_algoritma = link("global%20link%20algoritma.ini"),
      .file_link = link("global%20link.ini"),
      .file_text = link("global%20text.ini"),
      .file_info = link("info.ini"),
      // The title of online slot 1. Builds already given out refuse a catalog that changes it.
      .expected_first_title = "Payung Biru di Peron Tiga",
  };

  // Placeholders in the form that networks use: prefix, publisher number, slash, unit number.
  units.android = {
      .BANNER_ID = "house-unit-0000000000000001/0000000001",
      .INTERSTITIAL_ID = "house-unit-0000000000000001/0000000002",
      .REWANTED_ID = "",
  };
  units.ios = {
      .BANNER_ID = "house-unit-0000000000000002/0000000001",
      .INTERSTITIAL_ID = "house-unit-0000000000000002/0000000002",
      .REWANTED_ID = "house-unit-0000000000000002/0000000003",
  };
}

}  // namespace app
