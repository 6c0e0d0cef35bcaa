#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/song.h"

namespace song {

/// The text files of the host, by name: the five catalog files and a cue file for each released
/// slot. `slots` holds the released songs by slot number; `host` has no final slash.
std::map<std::string, std::string> catalog_files(const std::map<int, core::Song>& slots,
                                                 std::string_view host, std::string_view info);

}  // namespace song
