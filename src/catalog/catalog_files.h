#pragma once

#include <string>
#include <string_view>

#include "runtime/files.h"

namespace catalog {

/// The section of every catalog and cue file.
inline constexpr std::string_view section = "global";

/// What a missing title, link or text reads as.
inline constexpr std::string_view missing_value = "link";

/// One of the four files that hold a field of every online slot.
struct RecordFile {
  std::string_view name;
  std::string_view staging_name;  ///< Under which a fresh copy waits for the other three.
  std::string_view key_stem;
};

inline constexpr RecordFile title_file{"global judul.ini", "global judul99.ini", "global.judul"};
inline constexpr RecordFile link_file{"global link.ini", "global link99.ini", "global.link"};
inline constexpr RecordFile text_file{"global text.ini", "global text99.ini", "global.tex"};
inline constexpr RecordFile cue_link_file{"global link algoritma.ini",
                                          "global link algoritma99.ini", "global.algo"};

inline constexpr std::string_view info_file = "info.ini";
inline constexpr std::string_view info_key = "global.info";

inline std::string numbered_key(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number);
}

inline std::string_view value_or(const runtime::IniSection& values, const std::string& key,
                                 std::string_view fallback) {
  const auto found = values.find(key);
  return found != values.end() ? found->second : fallback;
}

}  // namespace catalog
