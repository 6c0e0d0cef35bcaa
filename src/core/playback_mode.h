#pragma once

#include "runtime/interface.h"

namespace core {

/// Marks the playback controller, `Obj_Play`. While it is on the stage it starts the song itself,
/// and the lyric objects, which the player depends on, can ask for it under this name.
class PlaybackMode : public runtime::Interface {};

}  // namespace core
