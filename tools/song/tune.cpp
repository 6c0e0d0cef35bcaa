/*
 * Turns cipher notation and key names into notes and chords counted in ticks, and fits a melody to
 * a line's syllables. A phrase is split into bars and each bar into tokens, and a token is tried
 * as a chord before it is tried as a note. The parsers eat prefixes off a string view, so a text
 * is valid only if nothing is left at the end. All bars append to one phrase in order of time,
 * which later lets notes be held, split or dropped by their neighbours.
 */
#include "song/tune.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace song {
namespace {

using namespace std::string_view_literals;

constexpr int eighth = ticks_per_beat / 2;
constexpr std::size_t most_syllables_off = 2;
constexpr std::array major_scale{0, 2, 4, 5, 7, 9, 11};
constexpr std::array minor_scale{0, 2, 3, 5, 7, 8, 10};
constexpr std::array major_numerals{"I"sv, "II"sv, "III"sv, "IV"sv, "V"sv, "VI"sv, "VII"sv};
constexpr std::array minor_numerals{"i"sv, "ii"sv, "iii"sv, "iv"sv, "v"sv, "vi"sv, "vii"sv};
constexpr std::array pitch_names{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

/// Takes `prefix` off the front of `text` if it stands there.
bool take(std::string_view& text, std::string_view prefix) {
  const bool found = text.starts_with(prefix);
  text.remove_prefix(found ? prefix.size() : 0);
  return found;
}

int take_all(std::string_view& text, std::string_view prefix) {
  int count = 0;
  while (take(text, prefix)) {
    ++count;
  }
  return count;
}

// Sharps are read before flats, so "bb" gives -2, while a sharp after a flat stays in the text.
int take_accidental(std::string_view& text) {
  const int sharps = take_all(text, "#");
  return sharps - take_all(text, "b");
}

int scale_step(Key key, std::size_t index) {
  return (key.minor ? minor_scale : major_scale)[index];
}

std::optional<Chord> parse_chord(std::string_view text, Key key) {
  const int accidental = take_accidental(text);
  // A mixed spelling such as "Iv" is taken whole and then matches neither table. A token without a
  // numeral gives an empty one and fails likewise.
  const auto numeral = text.substr(0, text.find_first_not_of("IViv"));
  text.remove_prefix(numeral.size());
  for (std::size_t index = 0; index < major_numerals.size(); ++index) {
    if (numeral != major_numerals[index] && numeral != minor_numerals[index]) {
      continue;
    }
    // The numeral's case picks the third, which "dim" or "sus" then overrides. In a major key "V7"
    // has root 7, third 4, fifth 7 and seventh 10.
    Chord chord{
        scale_step(key, index) + accidental, numeral == major_numerals[index] ? 4 : 3, 7, {}};
    if (take(text, "dim")) {
      chord.third = 3;
      chord.fifth = 6;
    } else if (take(text, "sus")) {
      chord.third = 5;
    }
    if (take(text, "maj7")) {
      chord.seventh = 11;
    } else if (take(text, "7")) {
      chord.seventh = 10;
    }
    return text.empty() ? std::optional(chord) : std::nullopt;
  }
  return std::nullopt;
}

/// A note, a rest, or more length for the note before.
struct Sound {
  std::optional<int> pitch;
  bool held = false;
  int length = 0;
};

std::optional<Sound> parse_sound(std::string_view text, Key key) {
  Sound sound;
  if (take(text, "-")) {
    sound.held = true;
  } else if (!take(text, ".")) {
    const int accidental = take_accidental(text);
    if (text.empty() || text.front() < '1' || text.front() > '7') {
      return std::nullopt;
    }
    // In a major key "b7" gives 11 - 1 = 10, and "5," gives 7 - 12 = -5, below the tonic.
    const int step = scale_step(key, text.front() - '1');
    text.remove_prefix(1);
    const int up = take_all(text, "'");
    sound.pitch = step + accidental + octave * (up - take_all(text, ","));
  }
  // A slash cuts the first eighth to one tick, and each hyphen adds a whole eighth: "3-" lasts 4
  // ticks and "3/-" lasts 3.
  sound.length = take(text, "/") ? 1 : eighth;
  sound.length += eighth * take_all(text, "-");
  return text.empty() ? std::optional(sound) : std::nullopt;
}

/// Adds one bar's notes and chords to the phrase, and gives the ticks that they take.
Result<int> add_bar(std::string_view bar, int start, Key key, Phrase& phrase) {
  int tick = start;
  for (const std::string_view token : words_of(bar)) {
    // A chord takes no time: it starts at the tick of the sound that follows it.
    if (const auto chord = parse_chord(token, key)) {
      phrase.chords.push_back({tick, *chord});
      continue;
    }
    const auto sound = parse_sound(token, key);
    if (!sound) {
      return Failure{concat('"', token, "\" is neither a note, a rest nor a chord")};
    }
    if (sound->pitch) {
      phrase.notes.push_back({tick, sound->length, *sound->pitch});
    } else if (sound->held) {
      // The note may stand in the bar before, as all bars share one list. A rest in between leaves
      // a gap and fails.
      if (phrase.notes.empty() || phrase.notes.back().end() != tick) {
        return Failure{concat('"', token, "\" has no note right before it to hold")};
      }
      phrase.notes.back().length += sound->length;
    }
    tick += sound->length;
  }
  return tick - start;
}

/// Sings the longest note twice; the line's last note only if no other is long enough.
bool repeat_a_note(std::vector<Note>& notes) {
  // With a single note the range is empty and the search returns its end, which is that note, so
  // it can still be read. The list itself must not be empty.
  auto longest = std::ranges::max_element(notes.begin(), notes.end() - 1, {}, &Note::length);
  if (longest->length < 2 * eighth) {
    longest = std::ranges::max_element(notes, {}, &Note::length);
  }
  if (longest->length < 2 * eighth) {
    return false;
  }
  Note second = *longest;
  // The first part gets half the length, rounded down to whole eighths, and the second gets the
  // rest: 8 ticks become 4 and 4, 6 become 2 and 4.
  longest->length = longest->length / (2 * eighth) * eighth;
  second.start = longest->end();
  second.length -= longest->length;
  notes.insert(longest + 1, second);
  return true;
}

/// Holds a note over the one that will be missed least: short, off the beat and near in pitch.
bool drop_a_note(std::vector<Note>& notes) {
  if (notes.size() < 3) {
    return false;
  }
  const auto weight = [&](std::size_t index) {
    const Note& note = notes[index];
    // A note of 2 ticks, 2 semitones from the one before, weighs 4 off the beat and 8 on it. The
    // first and last notes are never weighed, so they stay.
    return std::abs(note.pitch - notes[index - 1].pitch) + note.length +
           (note.start % ticks_per_beat == 0 ? ticks_per_beat : 0);
  };
  std::size_t lightest = 1;
  for (std::size_t index = 2; index + 1 < notes.size(); ++index) {
    lightest = weight(index) < weight(lightest) ? index : lightest;
  }
  // Stretching to the dropped note's end also fills a rest between the two, and later notes keep
  // their places.
  notes[lightest - 1].length = notes[lightest].end() - notes[lightest - 1].start;
  notes.erase(notes.begin() + lightest);
  return true;
}

}  // namespace

std::vector<int> Chord::tones() const {
  std::vector<int> tones{root, root + third, root + fifth};
  if (seventh) {
    tones.push_back(root + *seventh);
  }
  return tones;
}

std::optional<Key> parse_key(std::string_view text) {
  const auto letter = text.empty() ? std::string_view::npos : "CDEFGAB"sv.find(text.front());
  if (letter == std::string_view::npos) {
    return std::nullopt;
  }
  text.remove_prefix(1);
  // The letters follow the major scale from C, so "Bb" gives 11 - 1 = 10. Wrapping keeps the tonic
  // within 0 to 11, as key_name uses it as an index.
  const int tonic = pitch_class(major_scale[letter] + take_accidental(text));
  const bool minor = take(text, "m");
  return text.empty() ? std::optional(Key{tonic, minor}) : std::nullopt;
}

std::string key_name(Key key) { return concat(pitch_names[key.tonic], key.minor ? "m" : ""); }

std::string note_name(int midi_note) {
  return concat(pitch_names[pitch_class(midi_note)], midi_note / octave - 1);
}

Result<Phrase> parse_phrase(std::string_view text, Key key, int ticks_per_bar) {
  Phrase phrase;
  const auto bars = split(text, '|');
  for (const std::string_view& bar : bars) {
    const auto ticks = add_bar(bar, phrase.bars * ticks_per_bar, key, phrase);
    if (!ticks) {
      return ticks.failure();
    }
    // A bar may fall short, and the next still begins a full bar later.
    if (bar.empty() || *ticks > ticks_per_bar) {
      return Failure{concat("the bar \"", bar, "\" has ", static_cast<double>(*ticks) / eighth,
                            " eighths, and a bar holds ", ticks_per_bar / eighth)};
    }
    // A first bar without a chord is an upbeat. It was read from tick 0, so its notes move back by
    // its length: a lone eighth then starts at -2. As it isn't counted, the next bar begins at
    // tick 0 too. The address comparison needs the loop variable to be a reference.
    const bool upbeat = &bar == bars.data() && phrase.chords.empty();
    if (upbeat) {
      for (Note& note : phrase.notes) {
        note.start -= *ticks;
      }
    } else {
      ++phrase.bars;
    }
  }
  if (phrase.chords.empty() || phrase.chords.front().start != 0) {
    return Failure{"the line's first bar must begin with a chord"};
  }
  if (phrase.notes.empty()) {
    return Failure{"the line has no notes"};
  }
  return phrase;
}

std::optional<Phrase> with_note_count(Phrase phrase, std::size_t count) {
  std::vector<Note>& notes = phrase.notes;
  if (std::max(count, notes.size()) - std::min(count, notes.size()) > most_syllables_off) {
    return std::nullopt;
  }
  while (notes.size() != count) {
    // Each pass changes the count by one. The phrase is a copy, so giving up midway leaves the
    // caller's own untouched.
    if (!(notes.size() < count ? repeat_a_note(notes) : drop_a_note(notes))) {
      return std::nullopt;
    }
  }
  return phrase;
}

// The changes must be sorted by start and not empty. With changes at 0 and 16, tick 15 gets the
// first and tick 16 the second. The result refers into `chords`.
const Chord& chord_at(const std::vector<ChordChange>& chords, int tick) {
  const auto after = std::ranges::upper_bound(chords, tick, {}, &ChordChange::start);
  return after == chords.begin() ? after->chord : std::prev(after)->chord;
}

}  // namespace song
