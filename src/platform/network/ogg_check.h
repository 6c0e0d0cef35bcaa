#pragma once

#include <filesystem>

namespace platform {

/// Whether the file is Ogg audio that the player accepts, with no page missing or damaged.
bool is_whole_ogg_audio(const std::filesystem::path& file);

}  // namespace platform
