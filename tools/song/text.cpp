/*
 * Small helpers for cutting up, joining and measuring text. The pieces they return are views, so
 * the text given must outlive them.
 */
#include "song/text.h"

#include <algorithm>
#include <bit>

namespace song {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const auto end = text.find(separator);
    // Without a separator left, this takes the whole rest, so an empty text gives one empty piece.
    pieces.push_back(trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) {
      return pieces;
    }
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> words_of(std::string_view text) {
  auto words = split(text, ' ');
  std::erase(words, "");
  return words;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty or repeated piece still gets its separator.
    if (&piece != pieces.data()) {
      text += separator;
    }
    text += piece;
  }
  return text;
}

std::size_t character_count(std::string_view text) {
  // UTF-8 continuation bytes start with exactly one set bit and are skipped.
  return std::ranges::count_if(text, [](unsigned char byte) { return std::countl_one(byte) != 1; });
}

}  // namespace song
