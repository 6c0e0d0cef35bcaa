#pragma once

#include "render/performance.h"
#include "song/score.h"

namespace song {

/// The score as the song's style has it played. The guide melody is the first track.
render::Performance perform(const Music& music, const Score& score, const Timing& timing);

}  // namespace song
