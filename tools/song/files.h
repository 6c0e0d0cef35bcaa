/*
 * Whole-file reading and writing, with failures returned as values.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/result.h"

namespace song {

// Fails on an empty file too.
runtime::Result<std::string> read_file(const std::filesystem::path& file);
// Replaces the file's contents; nullopt means success.
[[nodiscard]] std::optional<runtime::Failure> write_file(const std::filesystem::path& file,
                                                         std::string_view bytes);

}  // namespace song
