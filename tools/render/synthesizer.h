#pragma once

#include <filesystem>
#include <optional>

#include "render/performance.h"
#include "render/sound.h"

namespace render {

/// Overwrites all of `sound` with the track, played from the sound font.
[[nodiscard]] std::optional<runtime::Failure> synthesize(const Track& track,
                                                         const std::filesystem::path& sound_font,
                                                         Sound& sound);

}  // namespace render
