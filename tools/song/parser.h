#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "song/source.h"

namespace song {

/// A failure has a line for each mistake: "<file>:<line>: <reason>".
Result<Source> parse_source(const std::string& file, std::string_view text);

Result<Source> load_source(const std::filesystem::path& file);

}  // namespace song
