#pragma once

#include <filesystem>

namespace platform {

/// Whether the file is Ogg audio whose beginning can be decoded.
bool is_ogg_audio(const std::filesystem::path& file);

}  // namespace platform
