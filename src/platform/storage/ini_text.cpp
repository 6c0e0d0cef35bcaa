#include "platform/storage/ini_text.h"

#include <SimpleIni.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace platform {
namespace {

using runtime::Failure;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t";
constexpr std::string_view never_in_a_value{"\r\n\0", 3};

// SimpleIni allocates for every line, and compares the whole section name for every key. Without
// these limits a file of a few megabytes could exhaust memory or hang the app.
constexpr int max_lines = 10'000;
constexpr std::size_t max_header_length = 128;

/// Skips blanks and line ends, and blanks out byte order marks on the way.
char* start_of_next_line(char* text) {
  while (true) {
    text += std::strspn(text, " \t\r\n");
    if (std::strncmp(text, byte_order_mark.data(), byte_order_mark.size()) != 0) {
      return text;
    }
    std::fill_n(text, byte_order_mark.size(), ' ');
  }
}

/// Turns overlong and unclosed section headers into comments. False if there are too many lines.
bool tame_lines(std::string& text) {
  char* line = start_of_next_line(text.data());
  for (int count = 0; count < max_lines && *line != '\0'; ++count) {
    const std::size_t length = std::strcspn(line, "\r\n");
    if (*line == '[' && std::string_view(line, length).find(']') >= max_header_length) {
      *line = ';';
    }
    line = start_of_next_line(line + length);
  }
  return *line == '\0';
}

std::optional<Failure> load(CSimpleIniCaseA& ini, std::string text) {
  std::erase(text, '\0');  // SimpleIni would take one for the end of the file.
  if (!tame_lines(text)) {
    return Failure{"too many lines"};
  }
  if (ini.LoadData(text) < 0) {
    return Failure{"out of memory"};
  }
  return std::nullopt;
}

std::string quoted_if_needed(const std::string& value) {
  const auto lost_in_reading = [](char edge) {
    return edge == '"' || blanks.find(edge) != std::string_view::npos;
  };
  if (!value.empty() && (lost_in_reading(value.front()) || lost_in_reading(value.back()))) {
    return '"' + value + '"';
  }
  return value;
}

}  // namespace

runtime::Result<runtime::IniSection> parse_ini_section(std::string text, std::string_view section) {
  CSimpleIniCaseA ini;
  ini.SetQuotes(true);
  if (const auto failure = load(ini, std::move(text))) {
    return *failure;
  }
  runtime::IniSection values;
  if (const auto* entries = ini.GetSection(std::string(section).c_str())) {
    values.reserve(entries->size());
    for (const auto& [key, value] : *entries) {
      values.emplace(key.pItem, value);
    }
  }
  return values;
}

bool has_ini_section(std::string text, std::string_view section) {
  CSimpleIniCaseA ini;
  return !load(ini, std::move(text)) && ini.GetSection(std::string(section).c_str()) != nullptr;
}

runtime::Result<std::string> set_ini_entries(std::string text, std::string_view section,
                                             std::span<const runtime::IniEntry> entries) {
  // Quotes stay switched off here: SimpleIni would strip a pair on loading and not put it back.
  CSimpleIniCaseA ini;
  ini.SetSpaces(false);
  if (const auto failure = load(ini, std::move(text))) {
    return *failure;
  }
  const std::string section_name(section);
  for (const auto& [key, value] : entries) {
    if (value.find_first_of(never_in_a_value) != std::string::npos ||
        ini.SetValue(section_name.c_str(), key.c_str(), quoted_if_needed(value).c_str()) < 0) {
      return Failure{"the value of " + key + " cannot be stored"};
    }
  }
  std::string saved;
  if (ini.Save(saved) < 0) {
    return Failure{"out of memory"};
  }
  return saved;
}

}  // namespace platform
