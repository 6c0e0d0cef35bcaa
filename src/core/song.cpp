/*
 * Turns song files into the song book. load_song_book reads one numbered JSON file per song and
 * hands its text to parse_song, which fills a Song through the from_json overloads. Errors inside
 * the parsing travel as exceptions and become a Failure at parse_song; the loader adds the file's
 * name and stops at the first one, so a book is returned only when every song has loaded.
 */
#include "core/song.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace core {

using nlohmann::json;

namespace {

/// Whether `key` holds the text `first` rather than `second`; it must hold one of them.
bool holds_first(const json& object, const std::string& key, const std::string& first,
                 const std::string& second) {
  // A missing key or a value that is not a string throws here too.
  const auto text = object.at(key).get<std::string>();
  if (text != first && text != second) {
    throw std::invalid_argument(key + " is neither " + first + " nor " + second);
  }
  return text == first;
}

}  // namespace

// The JSON library finds these by name, and reports through exceptions, which parse_song ends.

static void from_json(const json& object, song_cue& cue) {
  object.at("time").get_to(cue.time);
  cue.clock = holds_first(object, "clock", "waktu", "gerak") ? CueClock::waktu : CueClock::gerak;
  cue.comparison = holds_first(object, "comparison", "at_least", "greater") ? Comparison::at_least
                                                                            : Comparison::greater;
  object.at("move").get_to(cue.move);
  object.at("latch").get_to(cue.latch);
  // The latch later indexes an array whose bounds are checked only by an assert, so a number
  // outside 1 to 100 has to be refused here.
  if (cue.latch < 1 || cue.latch > latch_count) {
    throw std::invalid_argument("there is no latch " + std::to_string(cue.latch));
  }
}

static void from_json(const json& object, pointer_cue& cue) {
  object.at("time").get_to(cue.time);
  object.at("x").get_to(cue.x);
  object.at("y").get_to(cue.y);
}

// A window is a two-element array: [12, 15.5] starts at 12 and ends at 15.5.
static void from_json(const json& pair, TimeWindow& window) {
  pair.at(0).get_to(window.start);
  pair.at(1).get_to(window.end);
}

static void from_json(const json& object, TimedLine& line) {
  object.at("text").get_to(line.text);
  object.at("windows").get_to(line.windows);
}

runtime::Result<Song> parse_song(std::string_view text) {
  try {
    const json object = json::parse(text);
    Song song;
    object.at("title").get_to(song.title);
    object.at("audio").get_to(song.audio);
    object.at("priority").get_to(song.priority);
    // These four keys may be absent, which keeps the empty default; one that is present with the
    // wrong type still throws.
    song.text = object.value("text", song.text);
    song.scroll = object.value("scroll", song.scroll);
    song.pointer = object.value("pointer", song.pointer);
    song.lines = object.value("lines", song.lines);
    // A text alone is refused, since without scroll cues nothing would move the view down it.
    if (song.lines.empty() && (song.text.empty() || song.scroll.empty())) {
      return runtime::Failure{"the song has neither lines nor a text with scroll cues"};
    }
    return song;
  } catch (const std::exception& error) {
    return runtime::Failure{error.what()};
  }
}

runtime::Result<SongBook> load_song_book(const std::filesystem::path& content_folder) {
  SongBook book;
  for (int number = 1; number <= last_song; ++number) {
    const auto file = content_folder / "songs" / (std::to_string(number) + ".json");
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // reported like a missing one.
    if (!(text << std::ifstream(file).rdbuf())) {
      return runtime::Failure{"cannot read the song " + file.string()};
    }
    auto song = parse_song(text.view());
    if (!song) {
      return runtime::Failure{"malformed song " + file.string() + ": " + song.failure().message};
    }
    // Song 30 must have its audio on disk, while song 31 and up get theirs by download.
    if (number <= last_built_in_song) {
      const auto audio = content_folder / "audio" / song->audio;
      if (std::error_code error; !std::filesystem::is_regular_file(audio, error)) {
        return runtime::Failure{"cannot find the song's audio " + audio.string()};
      }
      book.sound_assets[number] = {audio};
    }
    // The move comes last because the audio name is read from the song above.
    book.songs[number] = std::move(*song);
  }
  return book;
}

}  // namespace core
