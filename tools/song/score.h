#pragma once

#include <vector>

#include "song/source.h"
#include "song/timing.h"

namespace song {

struct Bar {
  int start = 0;
  bool chorus = false;
  bool opens_passage = false;
};

/// The whole song in ticks, from the intro to the final chord, before any band plays it.
struct Score {
  std::vector<Bar> bars;  ///< The first began before the recording does.
  std::vector<ChordChange> chords;
  std::vector<std::vector<Note>> sung;  ///< By line.
  std::vector<std::vector<Note>> solo;  ///< By line.
  int final_chord = 0;                  ///< The tick after the last bar.
};

/// The ending is drawn out, if need be, so that the music lasts beyond `last_second`.
Score write_score(const Source& source, const Timing& timing, double last_second);

}  // namespace song
