#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace song {

template <class... Pieces>
std::string concat(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

/// The number that is the whole of `text`.
template <class Number>
std::optional<Number> to_number(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

/// Cue times are given to the hundredth of a second.
inline double to_hundredths(double value) { return std::round(value * 100) / 100; }

std::string_view trimmed(std::string_view text);
/// The pieces between separators, trimmed; empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words_of(std::string_view text);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
/// Characters, not bytes, of a UTF-8 text.
std::size_t character_count(std::string_view text);

}  // namespace song
