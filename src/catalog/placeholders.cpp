/*
 * Writes catalog files that hold the same placeholder for every slot, numbered from 1, so that a
 * reader finds an entry for each.
 */
#include "catalog/placeholders.h"

#include <algorithm>
#include <vector>

#include "catalog/catalog_files.h"
#include "core/song.h"

namespace catalog {
namespace {

std::vector<runtime::IniEntry> for_every_slot(std::string_view key_stem, std::string_view value) {
  std::vector<runtime::IniEntry> entries;
  for (int slot = 1; slot <= core::last_slot; ++slot) {
    entries.push_back({numbered_key(key_stem, slot), std::string(value)});
  }
  return entries;
}

}  // namespace

void obj_buat_ini::on_create() {
  // An existing file is left alone, as it may hold real titles.
  if (!files_.exists(title_file.name)) {
    files_.write_ini(title_file.name, section,
                     for_every_slot(title_file.key_stem, "Belum Di Rilis"));
  }
}

void write_lagu::on_create() {
  auto titles = for_every_slot("judul", "kamu");
  // Changes only the order in the file, as keys move with their values: ten slots would be written
  // 1 to 5, then 10 to 6.
  std::reverse(titles.begin() + core::last_slot / 2, titles.end());
  files_.write_ini("read judul.ini", "judul", titles);
  files_.write_ini("read link.ini", "link", for_every_slot("link", "link"));
  files_.write_ini("read lirik.ini", "lirik", for_every_slot("lirik", "lirik"));
  files_.write_ini(link_file.name, section, for_every_slot(link_file.key_stem, "link"));
}

}  // namespace catalog
