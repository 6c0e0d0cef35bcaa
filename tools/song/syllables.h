#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/result.h"

namespace song {

struct Syllable {
  std::size_t begin = 0;  ///< Byte offsets into the line's text.
  std::size_t end = 0;
  bool starts_word = false;
};

/// A line of lyrics as it is shown, and the syllables in which it is sung.
struct Words {
  std::string text;
  std::vector<Syllable> syllables;

  /// "pu-lang ke ru-mah"
  std::string hyphenated() const;
};

/// Splits Indonesian words by their spelling. Between two vowels, `/` forces a break ("cinta/i")
/// and `+` forbids one ("di+a"); neither mark is shown.
runtime::Result<Words> split_syllables(std::string_view written);

}  // namespace song
