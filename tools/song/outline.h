#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "song/mistakes.h"

namespace song {

struct SourceLine {
  Place place;
  std::string text;
};

/// "[tune verse]" or "[words A: verse]", and the lines below it.
struct Block {
  Place place;
  std::string name;
  std::string tunes;  ///< What follows the colon.
  std::vector<SourceLine> lines;
};

/// A source file cut into settings and blocks. Whatever is wrong goes into `mistakes`, and reading
/// goes on with a stand-in value.
class Outline {
 public:
  Outline(const std::string& file, std::string_view text, Mistakes& mistakes);

  const std::vector<Block>& tunes() const { return tunes_; }
  const std::vector<Block>& stanzas() const { return stanzas_; }

  /// Each setting can be taken once.
  std::optional<SourceLine> take_optional(const std::string& name);
  SourceLine take(const std::string& name);
  void reject_untaken_settings();

  /// At least `least` numbers.
  template <class Number>
  std::vector<Number> numbers(const SourceLine& setting, std::size_t least, std::size_t most,
                              std::string_view expected) {
    std::vector<Number> values;
    const auto words = words_of(setting.text);
    for (const std::string_view word : words) {
      if (const auto value = to_number<Number>(word)) {
        values.push_back(*value);
      }
    }
    if (values.size() != words.size() || values.size() < least || values.size() > most) {
      reject(setting, expected);
      values.assign(least, Number{});
    }
    return values;
  }

  void reject(const SourceLine& setting, std::string_view expected);

 private:
  void add_setting(const Place& place, std::string_view line);
  Block* add_block(const Place& place, std::string_view heading);

  Place top_;
  Mistakes& mistakes_;
  std::map<std::string, SourceLine> settings_;
  std::vector<Block> tunes_;
  std::vector<Block> stanzas_;
};

}  // namespace song
