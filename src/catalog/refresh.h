#pragma once

#include <string>

#include "core/shared_state.h"
#include "runtime/files.h"
#include "runtime/network.h"
#include "runtime/object.h"

namespace catalog {

struct RefreshSettings {
  std::string file_judul;      ///< The link to the titles.
  std::string file_algoritma;  ///< The link to the cue links.
  std::string file_link;       ///< The link to the audio links.
  std::string file_text;       ///< The link to the lyric texts.
  std::string file_info;       ///< The link to the info text.
  /// A download whose first title is another, such as an error page, is no catalog.
  std::string expected_first_title;
};

/// The catalog refresh: fetches the catalog, and puts it in place once it is whole and valid.
class obj_download_algo final : public runtime::Object {
 public:
  obj_download_algo(core::SharedState& state, runtime::Files& files, runtime::Network& network,
                    const RefreshSettings& settings)
      : state_(state), files_(files), network_(network), settings_(settings) {}
  void on_create() override;
  void on_update() override;

 private:
  void request_files();
  void swap_if_valid();

  core::SharedState& state_;
  runtime::Files& files_;
  runtime::Network& network_;
  const RefreshSettings& settings_;
  bool bisadownload = false;  ///< "May download": true once an update has requested the files.
};

}  // namespace catalog
