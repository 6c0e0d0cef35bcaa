#include "song/syllables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "song/text.h"

namespace song {
namespace {

using namespace std::string_view_literals;

constexpr char break_mark = '/';
constexpr char join_mark = '+';
constexpr auto punctuation = " .,!?'\"-:;()\\"sv;
constexpr std::array wide_punctuation{"…"sv, "‘"sv, "’"sv, "“"sv, "”"sv};
constexpr std::array digraphs{"ng"sv, "ny"sv, "sy"sv, "kh"sv};
constexpr std::array diphthongs{"ai"sv, "au"sv, "oi"sv, "ei"sv};
constexpr std::array endings{""sv,   "an"sv, "kan"sv, "kah"sv, "lah"sv,
                             "ku"sv, "mu"sv, "nya"sv, "pun"sv};
/// Roots whose two vowels stay apart even where an ending seems to follow: ke-ba-i-kan.
constexpr std::array roots_with_hiatus{"baik"sv, "naik"sv};
/// Beginnings that look as if they ended in a diphthong and do not: ma-u, men-cin-ta-i.
constexpr std::array stems_with_hiatus{"mau"sv,    "semau"sv,    "kemau"sv,     "bau"sv,
                                       "berbau"sv, "cintai"sv,   "mencintai"sv, "dicintai"sv,
                                       "warnai"sv, "mewarnai"sv, "lukai"sv,     "melukai"sv};
/// Beginnings whose diphthong holds whatever follows: sau-da-ra, kau-ba-wa.
constexpr std::array stems_with_diphthong{"sau"sv, "bersau"sv, "kau"sv};

/// The writer's marks, by the offset of the letter that follows each.
using Marks = std::map<std::size_t, char>;

bool is_letter(char character) { return std::isalpha(static_cast<unsigned char>(character)) != 0; }
bool is_vowel(char letter) { return "aeiou"sv.find(letter) != std::string_view::npos; }

bool is_among(const auto& list, std::string_view text) {
  return std::ranges::find(list, text) != list.end();
}

/// Whether the vowel at `second` is sung together with the one before it.
bool is_diphthong(std::string_view word, std::size_t second) {
  const auto stem = word.substr(0, second + 1);
  const auto rest = word.substr(second + 1);
  if (!is_among(diphthongs, word.substr(second - 1, 2)) || is_among(stems_with_hiatus, stem) ||
      (second >= 2 && is_among(roots_with_hiatus, word.substr(second - 2, 4)))) {
    return false;
  }
  return is_among(endings, rest) || (is_among(stems_with_diphthong, stem) && rest.size() > 3);
}

/// How many of the consonants between two vowels open the second syllable: the last one, or the
/// pair that spells one sound (ba-nyak) or glides into an l or r (is-tri).
std::size_t opening_length(std::string_view consonants) {
  const std::size_t count = consonants.size();
  const bool digraph = count >= 2 && is_among(digraphs, consonants.substr(count - 2));
  const bool glide = count >= 3 && (consonants.ends_with('l') || consonants.ends_with('r')) &&
                     !is_among(digraphs, consonants.substr(count - 3, 2));
  return digraph || glide ? 2 : std::min<std::size_t>(count, 1);
}

/// Adds the syllables of a run of lower-case letters that stands at `offset` in its line.
void split_letters(std::string_view word, std::size_t offset, const Marks& marks, bool starts_word,
                   std::vector<Syllable>& syllables) {
  syllables.push_back({offset, offset + word.size(), starts_word});
  std::optional<std::size_t> last_vowel;
  for (std::size_t at = 0; at < word.size(); ++at) {
    if (!is_vowel(word[at])) {
      continue;
    }
    if (last_vowel) {
      const std::size_t consonants = at - *last_vowel - 1;
      const auto mark = marks.find(offset + at);
      const bool joined = consonants == 0 && (mark != marks.end() ? mark->second == join_mark
                                                                  : is_diphthong(word, at));
      if (!joined) {
        const std::size_t start =
            offset + at - opening_length(word.substr(at - consonants, consonants));
        syllables.back().end = start;
        syllables.push_back({start, offset + word.size(), false});
      }
    }
    last_vowel = at;
  }
}

}  // namespace

std::string Words::hyphenated() const {
  std::string result;
  for (const Syllable& syllable : syllables) {
    if (!result.empty()) {
      result += syllable.starts_word ? ' ' : '-';
    }
    result += text.substr(syllable.begin, syllable.end - syllable.begin);
  }
  return result;
}

runtime::Result<Words> split_syllables(std::string_view written) {
  Words words;
  Marks marks;
  while (!written.empty()) {
    const char next = written.front();
    const auto* wide = std::ranges::find_if(
        wide_punctuation, [&](std::string_view sign) { return written.starts_with(sign); });
    const std::size_t length = wide != wide_punctuation.end() ? wide->size() : 1;
    if (next == break_mark || next == join_mark) {
      marks[words.text.size()] = next;
    } else if (length > 1 || is_letter(next) || punctuation.find(next) != std::string_view::npos) {
      words.text += written.substr(0, length);
    } else {
      return runtime::Failure{concat("only letters and punctuation can be sung: \"", written, '"')};
    }
    written.remove_prefix(length);
  }

  bool starts_word = true;
  for (std::size_t at = 0; at < words.text.size();) {
    std::string letters;
    for (std::size_t end = at; is_letter(words.text[end]); ++end) {
      letters += static_cast<char>(std::tolower(words.text[end]));
    }
    if (std::ranges::any_of(letters, is_vowel)) {
      split_letters(letters, at, marks, starts_word, words.syllables);
      starts_word = false;
    }
    starts_word = starts_word || words.text[at] == ' ';
    at += std::max<std::size_t>(letters.size(), 1);
  }
  if (words.syllables.empty()) {
    return runtime::Failure{"the line has nothing to sing"};
  }
  return words;
}

}  // namespace song
