/*
 * Fetches the catalog files under staging names and moves them to their final names only as a
 * complete set. Each update first tries the swap, then makes one request once the network is
 * connected, so finished downloads are picked up by a later update.
 */
#include "catalog/refresh.h"

#include <algorithm>
#include <array>

#include "catalog/catalog_files.h"

namespace catalog {
namespace {

// The info text is absent because it is downloaded straight to its final name.
constexpr std::array swap_order{title_file, cue_link_file, link_file, text_file};

}  // namespace

void obj_download_algo::on_create() {
  if (network_.is_connected()) {
    request_files();
  }
}

void obj_download_algo::on_update() {
  swap_if_valid();
  if (!bisadownload && network_.is_connected()) {
    request_files();
    bisadownload = true;
  }
}

void obj_download_algo::request_files() {
  using runtime::Payload;
  network_.download(settings_.file_judul, title_file.staging_name, Payload::global_ini);
  network_.download(settings_.file_algoritma, cue_link_file.staging_name, Payload::global_ini);
  network_.download(settings_.file_link, link_file.staging_name, Payload::global_ini);
  network_.download(settings_.file_text, text_file.staging_name, Payload::global_ini);
  network_.download(settings_.file_info, info_file, Payload::global_ini);
}

void obj_download_algo::swap_if_valid() {
  state_.tesjaringan = value_or(*files_.read_ini(title_file.staging_name, section),
                                numbered_key(title_file.key_stem, 1), missing_value);
  const auto is_staged = [this](const RecordFile& file) {
    return files_.exists(file.staging_name);
  };
  // Downloads may finish at different times, so all four must be staged or old and new lists would
  // mix. Renaming removes the staged files, which keeps later updates from swapping again.
  if (state_.tesjaringan == settings_.expected_first_title &&
      std::all_of(swap_order.begin(), swap_order.end(), is_staged)) {
    for (const RecordFile& file : swap_order) {
      files_.rename(file.staging_name, file.name);
    }
  }
}

}  // namespace catalog
