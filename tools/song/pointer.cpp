/*
 * Picks the syllables at which the pointer stops, then gives each stop its place on the sheet and
 * its time. The first syllable of each word is marked, and further syllables are added one by one
 * until the plan's number of cues is met. Marks, notes and placements share the same line and
 * syllable indexes, which holds because parse_source fits each phrase to its syllables.
 */
#include "song/pointer.h"

#include <cmath>

#include "core/sheet_layout.h"

namespace song {
namespace {

// Subtracted from the row's top, since y grows downwards.
constexpr int pointer_above_row = 38;

/// For each syllable of each line, whether the pointer stops at it.
using Marked = std::vector<std::vector<bool>>;

/// The last syllable that the stop at or before `syllable` covers.
std::size_t last_covered(const std::vector<bool>& marked, std::size_t syllable) {
  while (syllable + 1 < marked.size() && !marked[syllable + 1]) {
    ++syllable;
  }
  return syllable;
}

/// How calm a new stop would look: the shorter of the two waits that it makes, then their sum.
std::pair<int, int> calmness(const std::vector<Note>& notes, const std::vector<bool>& marked,
                             std::size_t syllable) {
  // Relies on a mark at or before this syllable, so a line's first syllable has to start a word.
  std::size_t previous = syllable;
  while (!marked[previous]) {
    --previous;
  }
  const int before = notes[syllable].start - notes[previous].start;
  const int after = notes[last_covered(marked, syllable)].end() - notes[syllable].start;
  // Pairs compare by the first number, then the second. With notes starting at 0, 4 and 6, the
  // last ending at 12, and only the first marked, syllable 1 gives (4, 12) and syllable 2 gives
  // (6, 12), so syllable 2 wins.
  return {std::min(before, after), before + after};
}

void mark_calmest_syllable(const std::vector<Lyric>& lines, Marked& marked) {
  Spot best;
  std::pair<int, int> best_calmness;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t syllable = 0; syllable < marked[line].size(); ++syllable) {
      const auto calm = calmness(lines[line].phrase.notes, marked[line], syllable);
      // A strict comparison lets the earliest of equal candidates win.
      if (!marked[line][syllable] && calm > best_calmness) {
        best = {line, syllable};
        best_calmness = calm;
      }
    }
  }
  marked[best.line][best.syllable] = true;
}

}  // namespace

Result<std::vector<PointerStop>> choose_stops(const Source& source, const PointerPlan& plan,
                                              const Sheet& sheet) {
  Marked marked;
  int words = 0;
  int syllables = 0;
  for (const Lyric& lyric : source.lines) {
    marked.emplace_back();
    for (const Syllable& syllable : lyric.words.syllables) {
      marked.back().push_back(syllable.starts_word);
      words += syllable.starts_word ? 1 : 0;
      ++syllables;
    }
  }
  // With both checks passed, words <= cues <= syllables, so each round of the loop below still has
  // an unmarked syllable to choose from.
  if (words > plan.cues) {
    return mistake(plan.cues_place, words, " words are sung, repeats included: ", words - plan.cues,
                   " too many for ", plan.cues, " cues");
  }
  if (syllables < plan.cues) {
    return mistake(plan.cues_place, syllables,
                   " syllables are sung, repeats included: ", plan.cues - syllables,
                   " too few for ", plan.cues, " cues");
  }
  // Calmness is worked out afresh each round, because a new stop shortens the waits around it.
  for (int count = words; count < plan.cues; ++count) {
    mark_calmest_syllable(source.lines, marked);
  }

  std::vector<PointerStop> stops;
  for (std::size_t line = 0; line < marked.size(); ++line) {
    for (std::size_t syllable = 0; syllable < marked[line].size(); ++syllable) {
      if (marked[line][syllable]) {
        const Placement& first = sheet.at({line, syllable});
        const Placement& last = sheet.at({line, last_covered(marked[line], syllable)});
        // Centres the pointer over the whole stretch that the stop covers: from 100 to 160 gives
        // 130.
        const auto middle = static_cast<int>(std::lround((first.left + last.right) / 2));
        stops.push_back({{line, syllable}, first.row, middle});
      }
    }
  }
  return stops;
}

std::vector<core::pointer_cue> pointer_cues(const std::vector<PointerStop>& stops,
                                            const Timing& timing) {
  std::vector<core::pointer_cue> cues;
  cues.reserve(stops.size());
  for (const PointerStop& stop : stops) {
    const double top = core::built_in_sheet.top + core::built_in_sheet.line_separation * stop.row;
    cues.push_back({timing.onset(stop.spot), stop.x, static_cast<int>(top) - pointer_above_row});
  }
  return cues;
}

}  // namespace song
