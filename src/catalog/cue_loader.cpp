/*
 * Loads the cue times of the selected online slot into the shared state once, on creation. Each
 * selected slot overwrites the times of the one before.
 */
#include "catalog/cue_loader.h"

#include <charconv>
#include <cmath>

#include "catalog/catalog_files.h"
#include "core/file_names.h"

namespace catalog {
namespace {

constexpr std::string_view cue_key_stem = "global.algoritma";

// Takes the whole text or nothing: "12.5" gives 12.5, while "", "12.5s" and "inf" give no time.
core::CueTime parse_time(std::string_view text) {
  double seconds = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, seconds);
  if (error != std::errc() || rest != end || !std::isfinite(seconds)) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

// The upper half runs downwards, so slot half + 1 comes last and beats any other.
void obj_read2::on_create() {
  // Should several slots be selected, the last in this order wins.
  constexpr int half = core::last_slot / 2;
  for (int slot = 1; slot <= half; ++slot) {
    load_if_selected(slot);
  }
  for (int slot = core::last_slot; slot > half; --slot) {
    load_if_selected(slot);
  }
}

void obj_read2::load_if_selected(int slot) {
  if (!state_.ol[slot]) {
    return;
  }
  const auto values = files_.read_ini(core::slot_cue_file(slot), section);
  for (int cue = 1; cue <= core::latch_count; ++cue) {
    // A missing cue is stored as no time, which clears what an earlier song left there.
    state_.algoritma[cue] = parse_time(value_or(*values, numbered_key(cue_key_stem, cue), ""));
  }
}

}  // namespace catalog
