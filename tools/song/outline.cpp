/*
 * Splits a source text into settings and named blocks, keeping the place of each line for later
 * messages. The constructor reads the whole text in one pass, and mistakes go to the shared
 * collector while reading goes on. Taking a setting removes it, so reject_untaken_settings has to
 * come after the last take, when only unknown names are left.
 */
#include "song/outline.h"

namespace song {

Outline::Outline(const std::string& file, std::string_view text, Mistakes& mistakes)
    : top_{file, 1}, mistakes_(mistakes) {
  // Starts at 0 because it is raised before each line is looked at, blank ones and comments
  // included.
  Place place{file, 0};
  bool in_settings = true;
  Block* block = nullptr;
  for (const std::string_view line : split(text, '\n')) {
    ++place.line;
    if (line.empty() || line.starts_with("# ")) {
      continue;
    }
    // The first heading ends the settings for good, even if it is faulty. After a faulty one
    // `block` is null, so its lines are dropped without further mistakes.
    if (line.starts_with('[')) {
      in_settings = false;
      block = add_block(place, line);
    } else if (in_settings) {
      add_setting(place, line);
    } else if (block != nullptr) {
      block->lines.push_back({place, std::string(line)});
    }
  }
}

void Outline::add_setting(const Place& place, std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string_view::npos || colon + 1 == line.size()) {
    mistakes_.add(place, "expected \"name: value\"");
    return;
  }
  const std::string name(trimmed(line.substr(0, colon)));
  // try_emplace keeps the first value when a name comes again.
  if (!settings_.try_emplace(name, SourceLine{place, std::string(trimmed(line.substr(colon + 1)))})
           .second) {
    mistakes_.add(place, '"', name, "\" is set twice");
  }
}

Block* Outline::add_block(const Place& place, std::string_view heading) {
  const auto halves = split(heading.substr(1, heading.size() - 2), ':');
  const auto words = words_of(halves.front());
  if (!heading.ends_with(']') || words.size() != 2 || (words[0] != "tune" && words[0] != "words")) {
    mistakes_.add(place, "expected \"[tune NAME]\" or \"[words NAME: TUNE]\"");
    return nullptr;
  }
  std::vector<Block>& blocks = words[0] == "tune" ? tunes_ : stanzas_;
  if (std::ranges::find(blocks, words[1], &Block::name) != blocks.end()) {
    mistakes_.add(place, '"', words[1], "\" is written twice");
  }
  // The text between the colon and the bracket: "[words a: b]" has 12 characters and its colon at
  // 8, so 2 are taken from 9, giving " b".
  const auto colon = heading.find(':');
  const auto tunes = colon == std::string_view::npos
                         ? std::string_view{}
                         : heading.substr(colon + 1, heading.size() - colon - 2);
  // A block with a repeated name is still added, so that its lines have somewhere to go.
  blocks.push_back({place, std::string(words[1]), std::string(tunes), {}});
  // Good until the next block joins the same vector; the constructor replaces its pointer at each
  // heading.
  return &blocks.back();
}

std::optional<SourceLine> Outline::take_optional(const std::string& name) {
  auto entry = settings_.extract(name);
  return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

SourceLine Outline::take(const std::string& name) {
  if (auto setting = take_optional(name)) {
    return *setting;
  }
  mistakes_.add(top_, "the setting \"", name, "\" is missing");
  // The empty text lets the caller carry on, and reject() stays silent about it.
  return {top_, {}};
}

void Outline::reject_untaken_settings() {
  for (const auto& [name, setting] : settings_) {
    mistakes_.add(setting.place, "this kind of song has no setting \"", name, '"');
  }
}

void Outline::reject(const SourceLine& setting, std::string_view expected) {
  // Only a missing setting is empty, and that has been reported.
  if (!setting.text.empty()) {
    mistakes_.add(setting.place, "expected ", expected, ", not \"", setting.text, '"');
  }
}

}  // namespace song
