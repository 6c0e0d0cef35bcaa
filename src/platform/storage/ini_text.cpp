#include "platform/storage/ini_text.h"

#include <SimpleIni.h>

#include <cstring>
#include <optional>
#include <utility>

namespace platform {
namespace {

using runtime::Failure;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kNeverInAValue{"\r\n\0", 3};

// SimpleIni allocates for every line, and compares the whole section name for every key. Without
// these limits a few megabytes can cost it a hundred of memory, or hours.
constexpr int kMaxLines = 10'000;
constexpr std::size_t kMaxHeaderLength = 128;

/// Turns overlong and unclosed section headers into comments. False if there are too many lines.
bool tame_lines(std::string& text) {
  int lines = 0;
  for (char* line = text.data(); *(line += std::strspn(line, " \t\r\n")) != '\0';) {
    const std::size_t length = std::strcspn(line, "\r\n");
    if (*line == '[' && std::string_view(line, length).find(']') >= kMaxHeaderLength) {
      *line = ';';
    }
    if (++lines > kMaxLines) {
      return false;
    }
    line += length;
  }
  return true;
}

std::optional<Failure> load(CSimpleIniCaseA& ini, std::string text) {
  std::erase(text, '\0');  // SimpleIni would take one for the end of the file.
  std::size_t start = 0;
  while (std::string_view(text).substr(start).starts_with(kByteOrderMark)) {
    start += kByteOrderMark.size();
  }
  text.erase(0, start);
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
    return edge == '"' || kBlanks.find(edge) != std::string_view::npos;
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
    if (value.find_first_of(kNeverInAValue) != std::string::npos ||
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
