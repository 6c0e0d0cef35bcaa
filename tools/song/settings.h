#pragma once

#include "song/outline.h"
#include "song/source.h"

namespace song {

/// A source with everything but its tunes, words and form.
Source read_settings(Outline& outline);

}  // namespace song
