#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/files.h"
#include "runtime/result.h"

// The INI dialect: names are case-sensitive, a value runs to the end of its line and loses its
// outer blanks and one pair of quotes, and the last of two equal keys wins. The text may hold any
// bytes; NULs are dropped.

namespace platform {

runtime::Result<runtime::IniSection> parse_ini_section(std::string text, std::string_view section);

/// Whether `text` can be read and has the section, be it empty.
bool has_ini_section(std::string text, std::string_view section);

/// `text` with the entries set. Fails for a value that holds a line break or a NUL.
runtime::Result<std::string> set_ini_entries(std::string text, std::string_view section,
                                             std::span<const runtime::IniEntry> entries);

}  // namespace platform
