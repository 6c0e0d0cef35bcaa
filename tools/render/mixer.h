#pragma once

#include <filesystem>

#include "render/performance.h"
#include "render/sound.h"

namespace render {

/// Plays each track, sets it to its level by measurement, since the sound font's instruments differ
/// widely, and brings the sum to the loudness of every other song without clipping.
runtime::Result<Sound> mix(const Performance& performance, const std::filesystem::path& sound_font);

}  // namespace render
