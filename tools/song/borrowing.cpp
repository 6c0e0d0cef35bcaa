/*
 * Walks the passages along the score's lines with one running index and turns each passage into a
 * span of seconds: first note's start, last note's start, last note's end. Too few lines stop it
 * at once, while syllable mismatches are gathered and returned together.
 */
#include "song/borrowing.h"

namespace song {

Result<std::vector<Span>> borrowed_spans(const Source& source, const Score& score,
                                         const Timing& timing) {
  // Solo lines join only if they start after the last sung note does; an earlier solo, appended
  // here, would stand out of time order.
  std::vector<std::vector<Note>> melody = score.sung;
  std::ranges::copy_if(score.solo, std::back_inserter(melody), [&](const std::vector<Note>& line) {
    return line.front().start > score.sung.back().back().start;
  });

  Mistakes mistakes;
  std::vector<Span> spans;
  std::size_t next = 0;
  const auto seconds = [&](int tick) { return to_hundredths(timing.seconds(tick)); };
  for (const Passage& passage : source.passages) {
    // There are no interludes to size here, so "~2" lets two lines of the recording pass.
    next += passage.bars_before;
    // Tested for the whole passage, before its lines are indexed.
    if (next + passage.line_count > melody.size()) {
      return mistake(source.form_place, "the recording has only ", melody.size(), " lines");
    }
    const int first_note = melody[next].front().start;
    for (std::size_t line = passage.first_line; line <= passage.last_line(); ++line, ++next) {
      const Lyric& lyric = source.lines[line];
      if (lyric.words.syllables.size() != melody[next].size()) {
        mistakes.add(lyric.place, "the line has ", lyric.words.syllables.size(), " syllables (",
                     lyric.words.hyphenated(), "), the recording ", melody[next].size(), " notes");
      }
    }
    const Note& last = melody[next - 1].back();
    spans.push_back({seconds(first_note), seconds(last.start), seconds(last.end())});
  }
  if (mistakes.any()) {
    return mistakes.failure();
  }
  return spans;
}

}  // namespace song
