#pragma once

#include <string>

#include "ads/advertiser.h"
#include "catalog/refresh.h"
#include "menu/rows.h"

namespace app {

/// All that is fixed per build. The values are in settings.cpp.
struct Settings {
  /// For the host that the CMake option KARAOKE_HOST names.
  Settings();
  explicit Settings(std::string host_url);

  std::string host;
  menu::ExtraSongLinks song_links;
  catalog::RefreshSettings catalog;
  ads::UnitSettings units;
};

}  // namespace app
