#pragma once

#include <vector>

#include "song/score.h"
#include "song/windows.h"

namespace song {

/// Lays a source's words, line by line, on another song's sung lines and then on those of its
/// ending. The notes are fixed, so the syllables must match them exactly.
Result<std::vector<Span>> borrowed_spans(const Source& source, const Score& score,
                                         const Timing& timing);

}  // namespace song
