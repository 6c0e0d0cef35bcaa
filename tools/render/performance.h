#pragma once

#include <istream>
#include <string>
#include <vector>

#include "runtime/result.h"

namespace render {

struct PlayedNote {
  double start = 0;  ///< Seconds.
  double end = 0;
  int key = 0;  ///< MIDI.
  int velocity = 0;
};

struct Track {
  int program = 0;  ///< General MIDI, counted from 0; for drums, the kit.
  bool drums = false;
  double level = 0;  ///< Its loudness while it plays, in decibels against the other tracks.
  double pan = 0;    ///< -1 is left, 1 right.
  std::vector<PlayedNote> notes;
};

/// All that the renderer knows of a song. It passes through a file, so that the build can see
/// when a change leaves the music as it was and skip the slow rendering.
struct Performance {
  double seconds = 0;
  std::vector<Track> tracks;
};

std::string to_text(const Performance& performance);
runtime::Result<Performance> read_performance(std::istream& text);

}  // namespace render
