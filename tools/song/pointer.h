#pragma once

#include <vector>

#include "song/sheet.h"

namespace song {

/// Where the pointer stops, and at which syllable it gets there.
struct PointerStop {
  Spot spot;
  int row = 0;
  int x = 0;
};

/// A stop for each word and, until the plan's count is reached, for the syllables on which the
/// singer dwells longest.
Result<std::vector<PointerStop>> choose_stops(const Source& source, const PointerPlan& plan,
                                              const Sheet& sheet);

std::vector<core::pointer_cue> pointer_cues(const std::vector<PointerStop>& stops,
                                            const Timing& timing);

}  // namespace song
