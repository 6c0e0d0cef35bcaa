#pragma once

#include <string>

#include "core/song.h"

namespace song {

/// What `core::parse_song` reads.
std::string to_json(const core::Song& song);

}  // namespace song
