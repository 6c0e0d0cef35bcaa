#pragma once

#include <vector>

#include "song/source.h"

namespace song {

/// In semitones above the tonic.
struct Range {
  int lowest = 0;
  int highest = 0;
};

Range range_of(const std::vector<Lyric>& lines);

/// The MIDI note of the key's tonic at which an untrained voice reaches every sung note.
Result<int> singable_tonic(const std::vector<Lyric>& lines, Key key);

}  // namespace song
