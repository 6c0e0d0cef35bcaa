#pragma once

#include <vector>

#include "song/source.h"

namespace song {

/// A syllable of the song.
struct Spot {
  std::size_t line = 0;
  std::size_t syllable = 0;
};

/// The song's lines on a steady beat. Tick 0 begins the first sung line's first bar.
class Timing {
 public:
  /// `interludes` holds the bars before each passage. The tempo is the one at which the first
  /// syllable and `last_cue` fall at the source's times. The source must outlive the timing.
  Timing(const Source& source, const std::vector<int>& interludes, Spot last_cue);

  double tempo() const;
  const std::vector<int>& interludes() const { return interludes_; }
  int line_start(std::size_t line) const { return line_starts_[line]; }
  int tick(Spot spot) const;
  double seconds(double tick) const { return origin_ + tick * seconds_per_tick_; }

  /// When the syllable's note begins, to the hundredth of a second.
  double onset(Spot spot) const;
  double last_onset(std::size_t line) const;
  double end(std::size_t line) const;

 private:
  const std::vector<Lyric>* lines_;
  std::vector<int> interludes_;
  std::vector<int> line_starts_;
  double seconds_per_tick_ = 0;
  double origin_ = 0;
};

/// Ways to size the free interludes that keep near the wished tempo, the most musical first.
/// Each has the bars before every passage.
Result<std::vector<std::vector<int>>> interlude_choices(const Source& source, Spot last_cue);

/// Fails where syllables come too fast to sing, or an upbeat runs into the line before it.
std::optional<Failure> check_pace(const Source& source, const Timing& timing);

}  // namespace song
