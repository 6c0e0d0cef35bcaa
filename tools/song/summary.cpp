/*
 * Writes plain-text reports on a finished composition. The summary begins with figures that any
 * song has, and adds musical ones and hints about doubtful notes only when there is a recording.
 * The listing gives a row to each sung line. Number formats are set once on the stream and hold
 * for everything written to it afterwards, helpers included.
 */
#include "song/summary.h"

#include <iomanip>
#include <set>

#include "song/range.h"

namespace song {
namespace {

/// A note of a beat or more, on a beat, that rubs against its chord: a semitone above one of its
/// tones, or a semitone below its third.
bool clashes(const Note& note, const Chord& chord) {
  if (note.length < ticks_per_beat || note.start < 0 || note.start % ticks_per_beat != 0) {
    return false;
  }
  // Octaves do not matter here: only the pitch class is compared.
  const auto is_tone = [&](int pitch) {
    return std::ranges::any_of(chord.tones(),
                               [&](int tone) { return pitch_class(tone - pitch) == 0; });
  };
  // Over C major this catches E flat. Over C minor the third is 3 semitones up, so a D is not
  // reported.
  const bool below_major_third = chord.third == 4 && pitch_class(note.pitch - chord.root) == 3;
  // A chord tone is never reported, even when it lies a semitone above another tone, like C above
  // the B of a C major seventh.
  return !is_tone(note.pitch) && (is_tone(note.pitch - 1) || below_major_third);
}

void describe_clashes(const Source& source, const Music& music, std::ostream& out) {
  // A set, so that a bar with several such notes, or a line sung again, gives one hint. It also
  // sorts the hints by line and bar.
  std::set<std::pair<int, int>> bars;
  for (const Lyric& lyric : source.lines) {
    for (const Note& note : lyric.phrase.notes) {
      if (clashes(note, chord_at(lyric.phrase.chords, note.start))) {
        // Bars count from 1 within the line: with 16 ticks to the bar, a note at tick 20 is in bar
        // 2.
        bars.emplace(lyric.phrase.place.line, note.start / music.style.ticks_per_bar() + 1);
      }
    }
  }
  for (const auto& [line, bar] : bars) {
    out << "  hint: line " << line << ", bar " << bar << ": a long note rubs against its chord\n";
  }
}

// Needs a source whose music is its own; `std::get` throws for borrowed music.
void describe_music(const Source& source, const Recording& recording, std::ostream& out) {
  const auto& music = std::get<Music>(source.music);
  const Timing& timing = recording.timing;
  const Range range = range_of(source.lines);
  out << "  " << music.style.name << " in " << key_name(music.key) << ", tempo " << timing.tempo()
      << ", range " << note_name(music.tonic + range.lowest) << " to "
      << note_name(music.tonic + range.highest) << ", " << recording.performance.seconds << " s\n";

  std::size_t words = 0;
  std::size_t syllables = 0;
  double sung_seconds = 0;
  for (const Lyric& lyric : source.lines) {
    words += std::ranges::count(lyric.words.syllables, true, &Syllable::starts_word);
    syllables += lyric.words.syllables.size();
    // Subtracting the time of tick 0 leaves a pure length. Four bars of four beats at tempo 120
    // give 8 s. Rests inside a line count, interludes do not.
    sung_seconds +=
        timing.seconds(lyric.phrase.bars * music.style.ticks_per_bar()) - timing.seconds(0);
  }
  out << "  " << source.lines.size() << " lines, " << words << " words, " << syllables
      << " syllables, " << syllables / sung_seconds << " syllables a second\n  interludes:";
  for (std::size_t index = 0; index < source.passages.size(); ++index) {
    // Interludes run parallel to the passages, one entry each, and those of no bars are left out.
    if (const int bars = timing.interludes()[index]; bars > 0) {
      out << ' ' << bars << " bars until " << timing.onset({source.passages[index].first_line, 0})
          << " s;";
    }
  }
  out << " singing ends at " << timing.end(source.lines.size() - 1) << " s\n";
  describe_clashes(source, music, out);
}

}  // namespace

std::string summary(const Composition& composition) {
  const core::Song& song = composition.song;
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << song.title << ": " << song.pointer.size()
      << " pointer cues, " << song.scroll.size() << " scroll cues, " << song.lines.size()
      << " timed lines\n";
  if (composition.recording) {
    describe_music(*composition.source, *composition.recording, out);
  }
  return out.str();
}

// Needs `composition.source` to be set. Without a recording the time column is left out.
std::string line_listing(const Composition& composition) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2);
  const std::vector<Lyric>& lines = composition.source->lines;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (composition.recording) {
      out << std::setw(7) << composition.recording->timing.onset({line, 0});
    }
    out << std::setw(4) << lines[line].words.syllables.size() << "  "
        << lines[line].words.hyphenated() << '\n';
  }
  return out.str();
}

}  // namespace song
