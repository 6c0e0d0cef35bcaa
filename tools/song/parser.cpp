/*
 * Turns the text of a song file into a Source. The outline cuts the text up, and the settings are
 * read first because the tunes need the key and the bar length. Tunes come before the
 * instrumentals and stanzas that refer to them by name, and the form comes last, copying stanza
 * lines that already carry their phrases. Reading carries on past a mistake with empty values, so
 * that one failure can list several of them. The search for a tonic starts only once no mistakes
 * were found.
 */
#include "song/parser.h"

#include <map>
#include <utility>

#include "song/files.h"
#include "song/outline.h"
#include "song/range.h"
#include "song/settings.h"

namespace song {
namespace {

constexpr int usual_ending_bars = 4;
constexpr int longest_fixed_interlude = 64;

// The transparent comparison lets excerpt look up a string_view without building a string.
template <class Line>
using Named = std::map<std::string, std::vector<Line>, std::less<>>;

/// The lines that "name", "name:3" or "name:3-4" stands for.
template <class Line>
std::vector<Line> excerpt(const Named<Line>& named, std::string_view reference, const Place& place,
                          Mistakes& mistakes) {
  // Without a colon the front and back halves are the same piece, so the size tells whether lines
  // were asked for.
  const auto halves = split(reference, ':');
  const auto entry = named.find(halves.front());
  if (entry == named.end()) {
    mistakes.add(place, "nothing is called \"", halves.front(), '"');
    return {};
  }
  const std::vector<Line>& lines = entry->second;
  if (halves.size() == 1) {
    return lines;
  }
  const auto ends = split(halves.back(), '-');
  // A number that can't be read becomes 0, which the range check below refuses. In "verse:3" the
  // piece "3" is both front and back, so first and last are 3.
  const auto first = to_number<std::size_t>(ends.front()).value_or(0);
  const auto last = to_number<std::size_t>(ends.back()).value_or(0);
  if (first < 1 || last < first || last > lines.size()) {
    mistakes.add(place, '"', reference, "\" is not within lines 1-", lines.size());
    return {};
  }
  // Line numbers count from 1 and include the last: "verse:3-4" copies from begin + 2 up to, but
  // not including, begin + 4, which is two lines.
  return {lines.begin() + first - 1, lines.begin() + last};
}

// Joins the excerpts in the order they are named. A reference that fails has been reported by
// excerpt and adds no phrases, so the tune may come out shorter or empty.
Tune medley(const Named<Phrase>& tunes, const SourceLine& references, Mistakes& mistakes) {
  Tune tune;
  for (const std::string_view reference : words_of(references.text)) {
    std::ranges::copy(excerpt(tunes, reference, references.place, mistakes),
                      std::back_inserter(tune));
  }
  return tune;
}

Named<Phrase> read_tunes(const Outline& outline, const Music& music, Mistakes& mistakes) {
  Named<Phrase> tunes;
  for (const Block& block : outline.tunes()) {
    Tune& tune = tunes[block.name];
    for (const SourceLine& line : block.lines) {
      auto phrase = parse_phrase(line.text, music.key, music.style.ticks_per_bar());
      if (!phrase) {
        mistakes.add(line.place, phrase.failure().message);
      }
      // A faulty line keeps its place, so that the words of the other lines can still be checked.
      tune.push_back(phrase ? *phrase : Phrase{});
      tune.back().place = line.place;
      tune.back().chorus = block.name.starts_with("chorus");
    }
    if (tune.empty()) {
      mistakes.add(block.place, "the tune has no lines");
    }
  }
  return tunes;
}

// The interlude falls back on the whole intro, and the ending on the intro's last phrases.
void read_instrumentals(Outline& outline, const Named<Phrase>& tunes, Music& music,
                        Mistakes& mistakes) {
  music.intro = medley(tunes, outline.take("intro"), mistakes);
  const auto interlude = outline.take_optional("interlude");
  music.interlude = interlude ? medley(tunes, *interlude, mistakes) : music.intro;
  if (const auto ending = outline.take_optional("ending")) {
    music.ending = medley(tunes, *ending, mistakes);
    return;
  }
  // Whole phrases are taken from the back until they reach four bars, and each is put in front to
  // keep their order. With phrases of 2, 2 and 3 bars it takes the 3 and one 2, five bars in all;
  // a shorter intro is taken entire.
  int bars = 0;
  for (auto phrase = music.intro.rbegin(); phrase != music.intro.rend() && bars < usual_ending_bars;
       ++phrase) {
    music.ending.insert(music.ending.begin(), *phrase);
    bars += phrase->bars;
  }
}

std::vector<Lyric> read_lyrics(const Block& block, Mistakes& mistakes) {
  std::vector<Lyric> lyrics;
  for (const SourceLine& line : block.lines) {
    const auto words = split_syllables(line.text);
    if (!words) {
      mistakes.add(line.place, words.failure().message);
    }
    // A line that can't be split stays as empty words, so the stanza still has as many lines as
    // its tune. The phrase is filled in by set_to_tune.
    lyrics.push_back({line.place, words ? *words : Words{}, {}});
  }
  if (lyrics.empty()) {
    mistakes.add(block.place, "the stanza has no lines");
  }
  return lyrics;
}

// Pairs lines with phrases by position and gives each lyric a phrase with one note for each
// syllable. When the line counts differ no pairing makes sense, and the phrases stay empty.
void set_to_tune(std::vector<Lyric>& lyrics, const Tune& tune, const Place& place,
                 Mistakes& mistakes) {
  if (lyrics.size() != tune.size()) {
    mistakes.add(place, "the stanza has ", lyrics.size(), " lines, its tune ", tune.size());
    return;
  }
  for (std::size_t index = 0; index < lyrics.size(); ++index) {
    Lyric& lyric = lyrics[index];
    const Phrase& phrase = tune[index];
    const std::size_t syllables = lyric.words.syllables.size();
    // Empty words or an empty phrase is what a faulty line leaves behind, and it has been reported
    // already, so neither branch adds a mistake for it.
    if (const auto fitted = with_note_count(phrase, syllables); fitted && syllables > 0) {
      lyric.phrase = *fitted;
    } else if (syllables > 0 && !phrase.notes.empty()) {
      mistakes.add(lyric.place, "the line has ", syllables, " syllables (",
                   lyric.words.hyphenated(), "), its tune ", phrase.notes.size(), " notes (line ",
                   phrase.place.line, ')');
    }
  }
}

void read_form(const SourceLine& form, const Named<Lyric>& stanzas, Source& source,
               Mistakes& mistakes) {
  source.form_place = form.place;
  Passage next;
  for (const std::string_view token : words_of(form.text)) {
    if (token == "/") {
      ++next.empty_rows_before;
    } else if (token == "~") {
      next.free_interlude = true;
    } else if (token.starts_with('~')) {
      next.bars_before = to_number<int>(token.substr(1)).value_or(0);
      if (next.bars_before < 1 || next.bars_before > longest_fixed_interlude) {
        mistakes.add(form.place, '"', token, "\" is no interlude: write ~ or ~BARS");
      }
    } else {
      const auto lyrics = excerpt(stanzas, token, form.place, mistakes);
      // Taken before the insertion, so it is the index of the first line about to be added. Lines
      // are copied, so a repeated stanza appears again in source.lines and counts again wherever
      // sung words are counted.
      next.first_line = source.lines.size();
      next.line_count = lyrics.size();
      source.lines.insert(source.lines.end(), lyrics.begin(), lyrics.end());
      source.passages.push_back(std::exchange(next, {}));
    }
  }
  // Whatever is left in `next` came after the last words: empty rows close the sheet, while an
  // interlude there is refused below.
  source.closing_empty_rows = next.empty_rows_before;

  const auto after_interlude = [](const Passage& passage) {
    return passage.free_interlude || passage.bars_before > 0;
  };
  const bool own_music = std::holds_alternative<Music>(source.music);
  // The empty check must stand before front(). Only music of our own forbids an interlude at the
  // start, where its intro already plays.
  if (!form.text.empty() && (source.passages.empty() || after_interlude(next) ||
                             (own_music && after_interlude(source.passages.front())))) {
    mistakes.add(form.place, "the form must begin and end with words");
  }
}

}  // namespace

Result<Source> parse_source(const std::string& file, std::string_view text) {
  Mistakes mistakes;
  Outline outline(file, text, mistakes);
  Source source = read_settings(outline);

  auto* music = std::get_if<Music>(&source.music);
  Named<Phrase> tunes;
  if (music != nullptr) {
    tunes = read_tunes(outline, *music, mistakes);
    read_instrumentals(outline, tunes, *music, mistakes);
  }
  Named<Lyric> stanzas;
  for (const Block& block : outline.stanzas()) {
    auto& lyrics = stanzas[block.name] = read_lyrics(block, mistakes);
    if (music != nullptr) {
      // The text after the colon in the stanza's heading is read as tune references, just like the
      // intro setting.
      set_to_tune(lyrics, medley(tunes, {block.place, block.tunes}, mistakes), block.place,
                  mistakes);
    }
  }
  read_form(outline.take("form"), stanzas, source, mistakes);
  // Must follow the last take, or a setting that is still to be read would be reported as unknown.
  outline.reject_untaken_settings();
  // Leaving here keeps singable_tonic from lines without notes, which a mistake can leave behind
  // and whose first note it would read.
  if (mistakes.any()) {
    return mistakes.failure();
  }

  if (music != nullptr) {
    const auto tonic = singable_tonic(source.lines, music->key);
    if (!tonic) {
      return tonic.failure();
    }
    music->tonic = *tonic;
  }
  return source;
}

Result<Source> load_source(const std::filesystem::path& file) {
  const auto text = read_file(file);
  return text ? parse_source(file.string(), *text) : text.failure();
}

}  // namespace song
