#pragma once

#include <vector>

#include "song/sheet.h"

namespace song {

/// The syllable with which the sheet's last lyric row begins.
Spot start_of_last_row(const Sheet& sheet);

/// The scroll table of a stepping sheet: a step as each row begins, empty rows included.
Result<std::vector<core::song_cue>> step_cues(const StepPlan& plan, const Sheet& sheet,
                                              const Timing& timing);

}  // namespace song
