/*
 * Places every note of a song in time and chooses the lengths of its free interludes. Passages are
 * laid end to end in ticks, and a linear scale turns ticks into seconds: from the wished tempo, or
 * from the first and last cue if both are given. In the second case the interludes decide the
 * tempo, so the possible lengths are tried and ranked. The pace check then looks for notes that
 * come too close together.
 */
#include "song/timing.h"

#include <cmath>
#include <numeric>

namespace song {
namespace {

constexpr double seconds_per_minute = 60;
constexpr double tempo_tolerance = 0.08;
constexpr int shortest_interlude = 2;
constexpr int usual_interlude = 8;
constexpr int longest_interlude = 16;
// Each free interlude has 15 possible lengths, so four already make 50,625 combinations to try.
constexpr std::size_t most_free_interludes = 4;
constexpr double shortest_syllable = 0.15;

// What counts against a choice of interludes, in percent off the wished tempo.
constexpr double cost_of_odd_bars = 3;
constexpr double cost_of_half_phrase = 1;
constexpr double cost_of_bar_off_average = 0.3;

// Lengths of 8 and 6 cost 1 for the 6, which is no multiple of four, and 0.3 for each bar off
// their average of 7: 1.6 in all.
double awkwardness(const std::vector<int>& lengths) {
  const double total = std::accumulate(lengths.begin(), lengths.end(), 0);
  double cost = 0;
  for (const int bars : lengths) {
    cost += bars % 2 != 0 ? cost_of_odd_bars : bars % 4 != 0 ? cost_of_half_phrase : 0;
    cost += cost_of_bar_off_average * std::abs(bars - total / lengths.size());
  }
  return cost;
}

/// Counts through all lengths like an odometer; false after the last.
bool advance(std::vector<int>& lengths) {
  for (int& bars : lengths) {
    if (++bars <= longest_interlude) {
      return true;
    }
    bars = shortest_interlude;
  }
  return false;
}

// Gives one length to each passage. `lengths` must hold one entry for each free interlude, in the
// order sung.
std::vector<int> with_free_interludes(const Source& source, const std::vector<int>& lengths) {
  std::vector<int> interludes;
  interludes.reserve(source.passages.size());
  auto next = lengths.begin();
  for (const Passage& passage : source.passages) {
    interludes.push_back(passage.bars_before + (passage.free_interlude ? *next++ : 0));
  }
  return interludes;
}

}  // namespace

// Keeps the address of the source's lines, so the source must outlive the timing and stay where it
// is.
Timing::Timing(const Source& source, const std::vector<int>& interludes, Spot last_cue)
    : lines_(&source.lines), interludes_(interludes) {
  const auto& music = std::get<Music>(source.music);
  int bar = 0;
  for (std::size_t index = 0; index < source.passages.size(); ++index) {
    bar += interludes[index];
    const Passage& passage = source.passages[index];
    for (std::size_t line = passage.first_line; line <= passage.last_line(); ++line) {
      line_starts_.push_back(bar * music.style.ticks_per_bar());
      bar += source.lines[line].phrase.bars;
    }
  }
  const int first = tick({});
  // With a last cue, the wished tempo has no say here. The `max` avoids a division by zero when
  // both cues fall on the same note. Without one, tempo 120 gives 60 / 120 / 4 = 0.125 s a tick.
  seconds_per_tick_ =
      music.last_cue ? (*music.last_cue - music.first_cue) / std::max(1, tick(last_cue) - first)
                     : seconds_per_minute / music.tempo / ticks_per_beat;
  // Sets tick 0 so that the first note falls on the first cue, even if it is an upbeat with a
  // negative start.
  origin_ = music.first_cue - first * seconds_per_tick_;
}

double Timing::tempo() const { return seconds_per_minute / seconds_per_tick_ / ticks_per_beat; }

int Timing::tick(Spot spot) const {
  return line_starts_[spot.line] + (*lines_)[spot.line].phrase.notes[spot.syllable].start;
}

// Rounds only the final time, so errors do not add up from note to note.
double Timing::onset(Spot spot) const { return to_hundredths(seconds(tick(spot))); }

double Timing::last_onset(std::size_t line) const {
  return onset({line, (*lines_)[line].phrase.notes.size() - 1});
}

double Timing::end(std::size_t line) const {
  return to_hundredths(seconds(line_starts_[line] + (*lines_)[line].phrase.notes.back().end()));
}

Result<std::vector<std::vector<int>>> interlude_choices(const Source& source, Spot last_cue) {
  const auto& music = std::get<Music>(source.music);
  const std::size_t count = std::ranges::count(source.passages, true, &Passage::free_interlude);
  if (count > most_free_interludes) {
    return mistake(source.form_place, "at most ", most_free_interludes,
                   " interludes can be free; give the others a length, as in ~2");
  }
  if (!music.last_cue) {
    return std::vector<std::vector<int>>{
        with_free_interludes(source, std::vector(count, usual_interlude))};
  }

  const Timing bare(source, with_free_interludes(source, std::vector(count, 0)), last_cue);
  // The seconds between the cues are fixed, so more bars mean a faster tempo. With four beats to
  // the bar and 120 s between the cues, each bar adds 2.
  const double tempo_per_bar =
      music.style.beats_per_bar * seconds_per_minute / (*music.last_cue - music.first_cue);
  const auto tempo_with = [&](double bars) { return bare.tempo() + bars * tempo_per_bar; };

  std::vector<std::pair<double, std::vector<int>>> ranked;
  std::vector lengths(count, shortest_interlude);
  // Runs once even with no free interludes, so a form of fixed lengths is held to the tolerance
  // too.
  do {
    const double tempo = tempo_with(std::accumulate(lengths.begin(), lengths.end(), 0));
    const double off = std::abs(tempo / music.tempo - 1);
    if (off <= tempo_tolerance) {
      ranked.emplace_back(100 * off + awkwardness(lengths), lengths);
    }
  } while (advance(lengths));
  if (ranked.empty()) {
    return mistake(music.tempo_place, "at tempo ", music.tempo, " the form leaves ",
                   std::lround((music.tempo - bare.tempo()) / tempo_per_bar), " bars for its ",
                   count, " free interludes (", shortest_interlude, " to ", longest_interlude,
                   " each); as written it suits tempos from ",
                   std::lround(tempo_with(count * shortest_interlude)), " to ",
                   std::lround(tempo_with(count * longest_interlude)));
  }

  // The cheapest choice comes first; equal costs are ordered by the lengths themselves.
  std::ranges::sort(ranked);
  std::vector<std::vector<int>> choices;
  choices.reserve(ranked.size());
  for (const auto& [cost, free_lengths] : ranked) {
    choices.push_back(with_free_interludes(source, free_lengths));
  }
  return choices;
}

std::optional<Failure> check_pace(const Source& source, const Timing& timing) {
  Mistakes mistakes;
  // Carried from one line into the next, so the gap between two lines is checked as well.
  std::optional<int> previous;
  for (std::size_t line = 0; line < source.lines.size(); ++line) {
    const Phrase& phrase = source.lines[line].phrase;
    for (std::size_t syllable = 0; syllable < phrase.notes.size(); ++syllable) {
      const int tick = timing.tick({line, syllable});
      if (previous && tick <= *previous && syllable == 0) {
        // `line - 1` exists, because a previous note and a first syllable together mean that this
        // is not the first line.
        mistakes.add(phrase.place, "the upbeat begins before the last note of line ",
                     source.lines[line - 1].phrase.place.line);
      } else if (previous && timing.seconds(tick) - timing.seconds(*previous) < shortest_syllable) {
        // At tempo 120 a syllable of one tick lasts 0.125 s and is refused; at 96 it lasts about
        // 0.156 s and passes.
        mistakes.add(phrase.place, "at tempo ", std::lround(timing.tempo()),
                     " a syllable gets less than ", shortest_syllable, " s");
      }
      previous = tick;
    }
  }
  return mistakes.any() ? std::optional(mistakes.failure()) : std::nullopt;
}

}  // namespace song
