#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbered.h"
#include "runtime/audio.h"
#include "runtime/result.h"

namespace core {

// Songs 1 to 25 are on the menu, 26 to 30 show their lines in timed windows, and the extra songs
// 31 to 57 have their audio downloaded. The online slots are numbered apart from all these.
inline constexpr int last_menu_song = 25;
inline constexpr int last_built_in_song = 30;
inline constexpr int first_extra_song = 31;
inline constexpr int last_song = 57;
inline constexpr int last_slot = 200;
/// A cue table has at most this many cues, each with a latch of its own.
inline constexpr int latch_count = 100;

/// Which of the shared clocks a cue is compared against.
enum class CueClock { waktu, gerak };
enum class Comparison { at_least, greater };

/// One move of the scroller down the sheet.
struct song_cue {
  double time = 0;
  CueClock clock = CueClock::waktu;
  Comparison comparison = Comparison::greater;
  double move = 0;
  int latch = 1;
};

/// Where the pointer stands once the song clock has passed `time`.
struct pointer_cue {
  double time = 0;
  int x = 0;
  int y = 0;
};

struct TimeWindow {
  double start = 0;
  double end = 0;
};

struct TimedLine {
  std::string text;
  std::vector<TimeWindow> windows;
};

struct Song {
  std::string title;
  std::string audio;  ///< A file name.
  int priority = 0;
  std::string text;
  std::vector<song_cue> scroll;
  std::vector<pointer_cue> pointer;
  std::vector<TimedLine> lines;
};

/// All that ships with the app, by song number.
struct SongBook {
  Numbered<Song, 1, last_song> songs;
  Numbered<runtime::Sound, 1, last_built_in_song> sound_assets;
};

/// Reads one song from its JSON text.
runtime::Result<Song> parse_song(std::string_view text);

/// Reads songs/1.json to songs/57.json and finds the built-in songs' files in audio/.
runtime::Result<SongBook> load_song_book(const std::filesystem::path& content_folder);

}  // namespace core
