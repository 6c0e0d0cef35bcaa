#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "song/mistakes.h"

namespace song {

/// Musical time is counted in ticks, which are sixteenth notes.
inline constexpr int ticks_per_beat = 4;
inline constexpr int octave = 12;

constexpr int pitch_class(int pitch) { return (pitch % octave + octave) % octave; }

struct Key {
  int tonic = 0;  ///< Semitones above C.
  bool minor = false;
};

struct Note {
  int start = 0;
  int length = 0;
  int pitch = 0;  ///< Semitones above the tonic.

  int end() const { return start + length; }
};

struct Chord {
  int root = 0;  ///< Semitones above the tonic; the others are semitones above the root.
  int third = 4;
  int fifth = 7;
  std::optional<int> seventh;

  /// Semitones above the tonic.
  std::vector<int> tones() const;
  friend bool operator==(const Chord&, const Chord&) = default;
};

struct ChordChange {
  int start = 0;
  Chord chord;
};

/// The melody and chords of one line. Its first bar begins at tick 0, and an upbeat before that.
struct Phrase {
  Place place;
  int bars = 0;
  bool chorus = false;
  std::vector<Note> notes;          ///< Never empty.
  std::vector<ChordChange> chords;  ///< The first at the start of the first bar.
};

using Tune = std::vector<Phrase>;

/// "D", "Bb", "F#m".
std::optional<Key> parse_key(std::string_view text);
std::string key_name(Key key);
/// "A3" for MIDI note 57.
std::string note_name(int midi_note);

/// Reads a line of cipher notation such as "5, | I 1 2 3- 5- 3- | V 2---" (see docs/songs.md).
Result<Phrase> parse_phrase(std::string_view text, Key key, int ticks_per_bar);

/// The phrase with one note to each syllable. As a singer would, it repeats a long note or holds
/// one over the next for a line that is a syllable or two off.
std::optional<Phrase> with_note_count(Phrase phrase, std::size_t count);

/// The chord that sounds at `tick`; before the first change, the first.
const Chord& chord_at(const std::vector<ChordChange>& chords, int tick);

}  // namespace song
