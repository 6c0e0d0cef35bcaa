/*
 * Turns a composed score into the tracks that the renderer plays. The sung melody is doubled by
 * two guide instruments, then come the solo, the drums and one track for each player of the style.
 * Positions in the score are ticks; Timing turns them into seconds of the recording, where a
 * negative time lies before its start. Bars choose between the verse and chorus patterns, while
 * chords are looked up by tick. The solo, the drums and the players end together on the final
 * chord.
 */
#include "song/band.h"

#include <algorithm>

namespace song {
namespace {

// The guide is the same in every song, so that a singer knows it: a mallet marks each syllable,
// and a reed holds the pitch.
constexpr int vibraphone = 11;
constexpr int clarinet = 71;
constexpr double mallet_level = -1.5;
constexpr double reed_level = -4;
constexpr double solo_level = -2;
constexpr double solo_pan = -0.15;
constexpr int crash_cymbal = 49;
constexpr int kick_drum = 36;

constexpr int hard = 108;
constexpr int medium = 88;
constexpr int soft = 64;

// In seconds.
constexpr double gap_between_notes = 0.05;
constexpr double drum_stroke = 0.2;
constexpr double final_chord_length = 2.5;
constexpr double dying_away = 1.5;
constexpr double shortest_note = 0.03;

// Any other stroke, such as x or a digit, is medium.
int velocity_of(char stroke) { return stroke == 'X' ? hard : stroke == 'o' ? soft : medium; }

std::string_view pattern_in(const Pattern& pattern, const Bar& bar) {
  return bar.chorus ? pattern.chorus : pattern.verse;
}

// Keeps references to its arguments, which must outlive it. The public methods each build one
// track and change nothing in the band, so they can be called in any order.
class Band {
 public:
  Band(const Music& music, const Score& score, const Timing& timing)
      : music_(music), score_(score), timing_(timing) {}

  render::Track melody(const std::vector<std::vector<Note>>& lines, int program, double level,
                       int transposition) const {
    render::Track track{program, false, level, 0, {}};
    for (const auto& line : lines) {
      for (const Note& note : line) {
        // A note that starts before the recording is left out here, even if it would still be held
        // at its start.
        if (timing_.seconds(note.start) < 0) {
          continue;
        }
        // An upbeat cuts the note before it short.
        if (!track.notes.empty()) {
          double& end = track.notes.back().end;
          // Notes that merely follow each other are not changed, as add has already taken the same
          // gap off the end.
          end = std::min(end, timing_.seconds(note.start) - gap_between_notes);
        }
        // Notes on the beat get 108, those between beats 98.
        const int velocity = note.start % ticks_per_beat == 0 ? hard : (hard + medium) / 2;
        add(track, note.start, note.end(), music_.tonic + transposition + note.pitch, velocity);
      }
    }
    return track;
  }

  render::Track solo() const {
    const Soloist& soloist = music_.soloist;
    render::Track track = melody(score_.solo, soloist.program, solo_level, soloist.transposition);
    track.pan = solo_pan;
    const int last = track.notes.empty() ? music_.tonic : track.notes.back().key;
    // Picks the tonic from 6 semitones below to 5 above the last note. With tonic 60 and last note
    // 67 it is 61 + 11 = 72, which is 5 away, rather than 60, which is 7 away.
    const int nearest_tonic = last - octave / 2 + pitch_class(music_.tonic - last + octave / 2);
    add_final(track, nearest_tonic, medium);
    return track;
  }

  render::Track drums() const {
    const Style& style = music_.style;
    render::Track track{style.kit, true, style.drum_level, 0, {}};
    for (std::size_t index = 0; index < score_.bars.size(); ++index) {
      const Bar& bar = score_.bars[index];
      const bool fills = index + 1 == score_.bars.size() || score_.bars[index + 1].opens_passage;
      // The fill takes the end of the bar in place of the pattern: in a bar of 16 ticks a fill of
      // 4 starts at tick 12. Without a fill the pattern runs through the whole bar.
      const int fill_start = style.ticks_per_bar() - (fills ? std::ssize(style.fill) : 0);
      if (bar.opens_passage && bar.chorus) {
        strike(track, bar.start, crash_cymbal, medium);
      }
      for (int tick = 0; tick < fill_start; ++tick) {
        for (const Drum& drum : style.drums) {
          if (const char stroke = pattern_in(drum.pattern, bar)[tick]; stroke != '.') {
            strike(track, bar.start + tick, drum.key, velocity_of(stroke));
          }
        }
      }
      for (int tick = fill_start; tick < style.ticks_per_bar(); ++tick) {
        // The fill lists one drum key for each tick, and the even ticks are accented.
        strike(track, bar.start + tick, style.fill[tick - fill_start],
               tick % 2 == 0 ? medium : soft);
      }
    }
    add_final(track, crash_cymbal, medium);
    add_final(track, kick_drum, hard);
    return track;
  }

  render::Track accompaniment(const Player& player) const {
    render::Track track{player.program, false, player.level, player.pan, {}};
    for (const Bar& bar : score_.bars) {
      const std::string_view pattern = pattern_in(player.pattern, bar);
      // A dot is a rest and a dash prolongs the stroke before it. In "x--.o-" the x lasts from 0
      // to 3 and the o from 4 to 6. When nothing more is found, the position is npos and the loop
      // ends.
      for (std::size_t at = pattern.find_first_not_of(".-"); at < pattern.size();
           at = pattern.find_first_not_of(".-", at + 1)) {
        const auto end = std::min(pattern.find_first_not_of('-', at + 1), pattern.size());
        play(track, player, pattern[at], bar.start + static_cast<int>(at),
             bar.start + static_cast<int>(end));
      }
    }
    // A player whose chorus has chord strokes ends on the full chord; one that plays single notes
    // ends on the root.
    const bool plays_chords = player.pattern.chorus.find_first_of("Xxo") != std::string_view::npos;
    for (const int key : keys(player, plays_chords ? 'x' : '1', score_.chords.back().chord)) {
      add_final(track, key, medium);
    }
    return track;
  }

 private:
  /// A held stroke is struck anew where the chord changes under it.
  void play(render::Track& track, const Player& player, char stroke, int start, int end) const {
    // A stroke held from tick 0 to 16 over a chord that changes at 8 becomes two notes, 0 to 8 and
    // 8 to 16. Changes to an equal chord do not split it.
    while (start < end) {
      const Chord& chord = chord_at(score_.chords, start);
      int change = start + 1;
      while (change < end && chord_at(score_.chords, change) == chord) {
        ++change;
      }
      for (const int key : keys(player, stroke, chord)) {
        add(track, start, change, key, velocity_of(stroke));
      }
      start = change;
    }
  }

  std::vector<int> keys(const Player& player, char stroke, const Chord& chord) const {
    // Every chord is folded into the same octave, so the voices move by small steps.
    const auto folded = [&](int pitch) {
      // The result lies within the octave that starts at the player's lowest key. With lowest 48
      // and tonic 60, pitch 7 becomes 48 + 7 = 55.
      return player.lowest + pitch_class(music_.tonic + pitch - player.lowest);
    };
    const int root = folded(chord.root);
    // These single notes are counted from the folded root and not folded again, so they may leave
    // that octave: 8 always does, and L lies below the root.
    switch (stroke) {
      case '1':
        return {root};
      case '3':
        return {root + chord.third};
      case '5':
        return {root + chord.fifth};
      case '8':
        return {root + octave};
      case 'L':
        return {root + chord.fifth - octave};
      // The chord strokes X, x and o play all the tones, each folded by itself, so the root need
      // not be the lowest.
      default:
        std::vector<int> tones = chord.tones();
        std::ranges::transform(tones, tones.begin(), folded);
        return tones;
    }
  }

  /// The recording begins within a bar, and what is held at that moment sounds from its start.
  void add(render::Track& track, int start, int end, int key, int velocity) const {
    const double from = std::max(0.0, timing_.seconds(start));
    const double to = timing_.seconds(end) - gap_between_notes;
    // Also drops what ended before the recording began: from is then 0 and to is negative. A note
    // of 0.07 s would keep 0.02 s after the gap and is dropped as well.
    if (to - from >= shortest_note) {
      track.notes.push_back({from, to, key, velocity});
    }
  }

  void strike(render::Track& track, int tick, int key, int velocity) const {
    // A drum hit before the start is left out, not moved to 0 as a held note is.
    if (const double time = timing_.seconds(tick); time >= 0) {
      track.notes.push_back({time, time + drum_stroke, key, velocity});
    }
  }

  // Does not go through add, so the final chord keeps its full length, with no gap taken off.
  void add_final(render::Track& track, int key, int velocity) const {
    const double time = timing_.seconds(score_.final_chord);
    track.notes.push_back({time, time + final_chord_length, key, velocity});
  }

  const Music& music_;
  const Score& score_;
  const Timing& timing_;
};

}  // namespace

render::Performance perform(const Music& music, const Score& score, const Timing& timing) {
  const Band band(music, score, timing);
  // The recording ends 2.5 + 1.5 = 4 s after the final chord is struck, which leaves time for it
  // to die away.
  render::Performance performance{
      timing.seconds(score.final_chord) + final_chord_length + dying_away,
      {band.melody(score.sung, vibraphone, mallet_level, 0),
       band.melody(score.sung, clarinet, reed_level, 0), band.solo(), band.drums()}};
  for (const Player& player : music.style.players) {
    performance.tracks.push_back(band.accompaniment(player));
  }
  return performance;
}

}  // namespace song
