/*
 * Builds the host's INI files in memory, keyed by file name, and leaves the writing to the caller.
 * Four catalog files hold one entry for each slot, with a placeholder where no song is released,
 * and info.ini holds a single entry. Each released slot also gets a cue file; its link and its key
 * in the map both come from cue_file_name, so the two agree.
 */
#include "song/catalog.h"

#include <functional>

#include "song/text.h"

namespace song {
namespace {

constexpr std::string_view section = "[global]\n";
constexpr std::string_view unreleased_title = "Belum Di Rilis";
constexpr std::string_view no_value = "link";
/// A cue file lists every cue. The spare ones lie beyond every song's end, so that, like a missing
/// cue, they never fire.
constexpr double never = 9999;

// The key repeats the section name: entry("judul3", "X") gives global.judul3="X" and a line end.
template <class Value>
std::string entry(std::string_view key, const Value& value) {
  return concat("global.", key, "=\"", value, "\"\n");
}

/// A value stands on one line, and the app draws `#` as a line break.
std::string on_one_line(std::string_view text) {
  const auto views = split(text, '\n');
  std::vector<std::string> lines(views.begin(), views.end());
  // Empty lines at the end would show as trailing `#` signs: "a\nb\n\n" becomes "a#b".
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  return join(lines, "#");
}

std::string cue_file_name(int slot) { return concat("algoritma", slot, ".ini"); }

std::string cue_file(const core::Song& song) {
  std::vector<double> times(core::latch_count, never);
  // Latches count from 1: a cue with latch 3 fills times[2], which is written as algoritma3.
  for (const core::song_cue& cue : song.scroll) {
    times[cue.latch - 1] = cue.time;
  }
  std::string text(section);
  for (std::size_t index = 0; index < times.size(); ++index) {
    text += entry(concat("algoritma", index + 1), times[index]);
  }
  return text;
}

}  // namespace

std::map<std::string, std::string> catalog_files(const std::map<int, core::Song>& slots,
                                                 std::string_view host, std::string_view info) {
  const auto link = [&](const std::string& file) { return concat(host, '/', file, "?dl=1"); };
  const auto record_file = [&](std::string_view stem, std::string_view unreleased,
                               const std::function<std::string(int)>& released) {
    std::string text(section);
    // `released` is called only for slots in the map, so the at() calls below find their song.
    for (int slot = 1; slot <= core::last_slot; ++slot) {
      text += entry(concat(stem, slot), slots.contains(slot) ? released(slot) : unreleased);
    }
    return text;
  };

  std::map<std::string, std::string> files;
  files["global judul.ini"] =
      record_file("judul", unreleased_title, [&](int slot) { return slots.at(slot).title; });
  files["global link.ini"] =
      record_file("link", no_value, [&](int slot) { return link(slots.at(slot).audio); });
  files["global text.ini"] =
      record_file("tex", no_value, [&](int slot) { return on_one_line(slots.at(slot).text); });
  files["global link algoritma.ini"] =
      record_file("algo", no_value, [&](int slot) { return link(cue_file_name(slot)); });
  files["info.ini"] = concat(section, entry("info", on_one_line(info)));
  for (const auto& [slot, song] : slots) {
    files[cue_file_name(slot)] = cue_file(song);
  }
  return files;
}

}  // namespace song
