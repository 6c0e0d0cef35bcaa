#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/song.h"
#include "song/mistakes.h"
#include "song/styles.h"
#include "song/syllables.h"
#include "song/tune.h"

namespace song {

struct Lyric {
  Place place;
  Words words;
  Phrase phrase;  ///< A note to each syllable. Empty in a song that borrows its recording.
};

/// A stanza, or some lines of one, at one point of the song's form.
struct Passage {
  std::size_t first_line = 0;  ///< Into `Source::lines`.
  std::size_t line_count = 0;
  int empty_rows_before = 0;
  int bars_before = 0;          ///< An interlude of a fixed length.
  bool free_interlude = false;  ///< An interlude whose length the timing decides.

  std::size_t last_line() const { return first_line + line_count - 1; }
};

struct SmallMove {
  int after_first_jump = 0;  ///< Seconds.
  int latch = 0;
};

/// A sheet on which a pointer hops from word to word while the view follows in jumps.
struct PointerPlan {
  Place cues_place;
  int cues = 0;
  Place jumps_place;
  int jumps = 0;
  int first_jump = 0;
  int last_jump = 0;
  std::optional<SmallMove> small_move;
};

/// A sheet that steps up a row as each row begins.
struct StepPlan {
  Place place;
  core::CueClock clock = core::CueClock::waktu;
  std::vector<double> closing_steps;  ///< After the last lyric row's.
  std::optional<double> latch_one;    ///< The step that owns latch 1, if not the earliest.
};

/// No sheet: each passage shows by itself while it is sung.
struct WindowPlan {
  Place place;
  std::vector<core::TimeWindow> fixed;
  std::optional<double> last_close;
};

struct Music {
  Style style;
  Soloist soloist;
  Key key;
  int tonic = 0;  ///< The MIDI note that puts the tunes in a singer's range.
  Place tempo_place;
  double tempo = 0;  ///< As wished; the timing comes as near as it can.
  double first_cue = 0;
  std::optional<double> last_cue;
  Tune intro;
  Tune interlude;
  Tune ending;
};

/// The music of another source, to which this song has words of its own.
struct BorrowedMusic {
  Place place;
  std::string file;
};

/// What a .song file says; docs/songs.md describes it.
struct Source {
  std::string title;
  std::string audio;
  int priority = 0;
  std::variant<Music, BorrowedMusic> music;
  std::variant<PointerPlan, StepPlan, WindowPlan> plan;
  Place form_place;
  std::vector<Lyric> lines;  ///< In the order sung, repeats included. Never empty.
  std::vector<Passage> passages;
  int closing_empty_rows = 0;
};

}  // namespace song
