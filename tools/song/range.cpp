/*
 * Finds the octave in which a song can be sung in its key. Notes are held in semitones above the
 * tonic, so range_of gives two offsets, and singable_tonic slides the tonic upwards until its
 * pitch class is the key's. Both need a first line with at least one note.
 */
#include "song/range.h"

namespace song {
namespace {

// A3 to E5; men sing an octave lower.
constexpr int lowest_sung = 57;
constexpr int highest_sung = 76;
// Less than the 19 semitones between the limits, so a tune that passes this check has at least
// three tonics to try.
constexpr int widest_range = 17;

const Phrase& phrase_with(const std::vector<Lyric>& lines, int pitch) {
  // Nothing checks for the end, so the pitch must come from range_of over the same lines.
  return std::ranges::find_if(lines,
                              [&](const Lyric& lyric) {
                                return std::ranges::count(lyric.phrase.notes, pitch, &Note::pitch) >
                                       0;
                              })
      ->phrase;
}

}  // namespace

Range range_of(const std::vector<Lyric>& lines) {
  const int first = lines.front().phrase.notes.front().pitch;
  Range range{first, first};
  for (const Lyric& lyric : lines) {
    for (const Note& note : lyric.phrase.notes) {
      range = {std::min(range.lowest, note.pitch), std::max(range.highest, note.pitch)};
    }
  }
  return range;
}

Result<int> singable_tonic(const std::vector<Lyric>& lines, Key key) {
  const Range range = range_of(lines);
  const Place& highest = phrase_with(lines, range.highest).place;
  if (range.highest - range.lowest > widest_range) {
    return mistake(highest, "the highest note stands ", range.highest - range.lowest,
                   " semitones above the lowest (line ",
                   phrase_with(lines, range.lowest).place.line, "), and a singer has ",
                   widest_range);
  }
  std::vector<std::string> keys;
  // Starts where the lowest note just reaches the bottom. With notes from -5 to 9 the tonic runs
  // from 62 to 67; D matches at once, while a key outside those six fails, and the names gathered
  // on the way are offered instead.
  for (int tonic = lowest_sung - range.lowest; tonic + range.highest <= highest_sung; ++tonic) {
    if (pitch_class(tonic) == key.tonic) {
      return tonic;
    }
    keys.push_back(key_name({pitch_class(tonic), key.minor}));
  }
  return mistake(highest, "in ", key_name(key), " the tunes leave the range ",
                 note_name(lowest_sung), " to ", note_name(highest_sung), "; they fit in ",
                 join(keys, ", "));
}

}  // namespace song
