#pragma once

#include <vector>

#include "song/pointer.h"

namespace song {

/// The scroll table of a pointer song: jumps at whole seconds that keep the sung row readable.
/// Fails if the plan's first or last jump cannot.
Result<std::vector<core::song_cue>> jump_cues(const PointerPlan& plan,
                                              const std::vector<PointerStop>& stops,
                                              const Timing& timing);

}  // namespace song
