/*
 * Runs one command: it either builds the catalog files from finished song JSON, or composes one
 * source and writes or prints the result. The command and its argument count are checked first,
 * and the catalog command returns before the font is opened, since it composes nothing. Each step
 * hands back a Failure or nothing; main prints the failure to standard error and exits with 1.
 */
#include <iostream>
#include <span>

#include "platform/truetype_face.h"
#include "song/catalog.h"
#include "song/composer.h"
#include "song/files.h"
#include "song/song_json.h"
#include "song/summary.h"

namespace song {
namespace {

using Arguments = std::span<const std::string>;

constexpr std::string_view usage =
    "usage: song_tool check SOURCE               check a song and sum it up\n"
    "       song_tool lines SOURCE               list its lines with times and syllables\n"
    "       song_tool build SOURCE JSON [NOTES]  write the app's file and the renderer's\n"
    "       song_tool catalog FOLDER HOST INFO [SLOT JSON]...";

std::optional<Failure> write_song(const Composition& composition, Arguments outputs) {
  // The notes go first, so a failure there leaves the song's JSON unwritten. A song without a
  // recording writes no notes, even if a path is given.
  if (outputs.size() > 1 && composition.recording) {
    if (auto failure = write_file(outputs[1], to_text(composition.recording->performance))) {
      return failure;
    }
  }
  return write_file(outputs[0], to_json(composition.song));
}

std::optional<Failure> write_catalog(const std::filesystem::path& folder, const std::string& host,
                                     const std::string& info_file, Arguments slots_and_files) {
  const auto info = read_file(info_file);
  if (!info) {
    return info.failure();
  }
  std::map<int, core::Song> slots;
  // Slots and files come in pairs; run() has checked that the count is even, so index + 1 exists.
  for (std::size_t index = 0; index < slots_and_files.size(); index += 2) {
    const auto slot = to_number<int>(slots_and_files[index]);
    if (!slot || *slot < 1 || *slot > core::last_slot) {
      return Failure{"there is no slot " + slots_and_files[index]};
    }
    const auto json = read_file(slots_and_files[index + 1]);
    const auto song = json ? core::parse_song(*json) : json.failure();
    if (!song) {
      return song.failure();
    }
    // If a slot is given twice, the later song replaces the earlier.
    slots[*slot] = *song;
  }
  // Writing starts only after every song has been read and parsed, so a bad input leaves the
  // folder as it was.
  for (const auto& [name, text] : catalog_files(slots, host, *info)) {
    if (auto failure = write_file(folder / name, text)) {
      return failure;
    }
  }
  return std::nullopt;
}

std::optional<Failure> run(Arguments arguments) {
  const std::size_t count = arguments.size();
  const std::string command = arguments.empty() ? "" : arguments[0];
  // The command and its three fixed arguments make 4, and each pair adds 2, so 4, 6 and 8 pass
  // while 5 gets the usage text.
  if (command == "catalog" && count >= 4 && count % 2 == 0) {
    return write_catalog(arguments[1], arguments[2], arguments[3], arguments.subspan(4));
  }
  const bool builds = command == "build" && (count == 3 || count == 4);
  const bool reports = (command == "check" || command == "lines") && count == 2;
  if (!builds && !reports) {
    return Failure{std::string(usage)};
  }

  const auto typeface = platform::TrueTypeFace::open(KARAOKE_FONT);
  if (!typeface) {
    return typeface.failure();
  }
  const auto composition = compose_file(arguments[1], **typeface);
  if (!composition) {
    return composition.failure();
  }
  if (builds) {
    return write_song(*composition, arguments.subspan(2));
  }
  std::cout << (command == "check" ? summary(*composition) : line_listing(*composition));
  return std::nullopt;
}

}  // namespace
}  // namespace song

// NOLINTNEXTLINE(bugprone-exception-escape): results are tested before they are read.
int main(int argc, char** argv) {
  // Skips the program's name. The vector must outlive run(), whose spans look into it.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto failure = song::run(arguments)) {
    std::cerr << failure->message << '\n';
    return 1;
  }
  return 0;
}
