#include "song/score.h"

namespace song {
namespace {

/// A shorter break is only a breath, and the soloist stays out of it.
constexpr int shortest_solo = 3;

class ScoreWriter {
 public:
  explicit ScoreWriter(int ticks_per_bar) : ticks_per_bar_(ticks_per_bar) {}

  void add_sung(const Phrase& phrase, int start, bool opens_passage) {
    score_.sung.push_back(place(phrase, start, start, opens_passage));
  }

  /// Fills the bars before `end` with the tune's close, repeating the tune if it is too short, so
  /// that whatever follows is led into by a cadence.
  void add_instrumental(const Tune& tune, int end, int bars) {
    const int start = end - bars * ticks_per_bar_;
    std::vector<const Phrase*> phrases;
    int tick = end;
    for (std::size_t back = 0; tick > start; ++back) {
      phrases.insert(phrases.begin(), &tune[tune.size() - 1 - back % tune.size()]);
      tick -= phrases.front()->bars * ticks_per_bar_;
    }
    for (const Phrase* phrase : phrases) {
      auto notes = place(*phrase, tick, start, tick <= start && bars >= shortest_solo);
      if (tick <= start) {
        std::erase_if(notes, [&](const Note& note) { return note.start < start; });
      }
      if (bars >= shortest_solo && !notes.empty()) {
        score_.solo.push_back(notes);
      }
      tick += phrase->bars * ticks_per_bar_;
    }
  }

  Score finish(Key key) && {
    score_.final_chord = score_.bars.back().start + ticks_per_bar_;
    score_.chords.push_back({score_.final_chord, {0, key.minor ? 3 : 4, 7, {}}});
    return std::move(score_);
  }

 private:
  /// Adds the phrase's bars and chords from tick `from` on, and gives all its notes.
  std::vector<Note> place(const Phrase& phrase, int start, int from, bool opens_passage) {
    from = std::max(from, start);
    for (int tick = from; tick < start + phrase.bars * ticks_per_bar_; tick += ticks_per_bar_) {
      score_.bars.push_back({tick, phrase.chorus, opens_passage && tick == from});
    }
    for (const ChordChange& change : phrase.chords) {
      score_.chords.push_back({std::max(from, start + change.start), change.chord});
    }
    std::vector<Note> notes = phrase.notes;
    for (Note& note : notes) {
      note.start += start;
    }
    return notes;
  }

  int ticks_per_bar_;
  Score score_;
};

}  // namespace

Score write_score(const Source& source, const Timing& timing, double last_second) {
  const auto& music = std::get<Music>(source.music);
  const int ticks_per_bar = music.style.ticks_per_bar();
  ScoreWriter writer(ticks_per_bar);

  int intro_bars = 0;
  while (timing.seconds(-intro_bars * ticks_per_bar) > 0) {
    ++intro_bars;
  }
  writer.add_instrumental(music.intro, 0, intro_bars);

  int end = 0;
  for (std::size_t index = 0; index < source.passages.size(); ++index) {
    const Passage& passage = source.passages[index];
    const int break_bars = timing.interludes()[index];
    writer.add_instrumental(music.interlude, timing.line_start(passage.first_line), break_bars);
    for (std::size_t line = passage.first_line; line <= passage.last_line(); ++line) {
      // Windows cut a verse into short passages, which the band plays through as one.
      const Phrase& phrase = source.lines[line].phrase;
      const bool goes_on = line > 0 && break_bars == 0 &&
                           source.lines[line - 1].phrase.place.line + 1 == phrase.place.line;
      writer.add_sung(phrase, timing.line_start(line), line == passage.first_line && !goes_on);
      end = timing.line_start(line) + phrase.bars * ticks_per_bar;
    }
  }

  int ending_bars = 0;
  for (const Phrase& phrase : music.ending) {
    ending_bars += phrase.bars;
  }
  while (timing.seconds(end + ending_bars * ticks_per_bar) < last_second) {
    ending_bars += 2;
  }
  writer.add_instrumental(music.ending, end + ending_bars * ticks_per_bar, ending_bars);
  return std::move(writer).finish(music.key);
}

}  // namespace song
