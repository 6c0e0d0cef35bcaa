#pragma once

#include <filesystem>
#include <optional>

#include "render/sound.h"
#include "runtime/result.h"

namespace render {

/// Writes Ogg Vorbis; the same sound always gives the same bytes.
[[nodiscard]] std::optional<runtime::Failure> write_ogg(const std::filesystem::path& file,
                                                        const Sound& sound);

}  // namespace render
