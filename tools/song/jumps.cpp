#include "song/jumps.h"

#include <cmath>
#include <limits>

#include "core/sheet_layout.h"

namespace song {
namespace {

constexpr double jump_length = 250;
constexpr double small_move_length = 20;
constexpr int first_jump_latch = 2;

// Where the top of the sung row may stand on the screen, and where it is comfortable: clear of the
// decorations above, and with the next row in sight below.
constexpr double highest_readable = 80;
constexpr double lowest_readable = 440;
constexpr double highest_comfortable = 120;
constexpr double lowest_comfortable = 370;
/// A row may rise as far as the valance while its last note is held, and no further.
constexpr double highest_held = 56;

constexpr double glide_seconds = 0.4;
// In the unit of the other costs: one word standing one pixel outside the comfortable band.
constexpr double cost_of_word_during_glide = 40;
constexpr double cost_of_second_held_too_high = 200;

struct SungWord {
  double time = 0;
  double end = 0;  ///< Of its last note.
  double y = 0;    ///< Of its row on the screen, as if there were no jumps.
  int row = 0;
};

double discomfort(double y) {
  return std::max({0.0, highest_comfortable - y, y - lowest_comfortable});
}

/// One jump, by the words that pin it down.
class Jump {
 public:
  Jump(const std::vector<SungWord>& words, int index)
      : words_(words), moved_before_(jump_length * index) {
    for (const SungWord& word : words) {
      if (y_after(word) < highest_held) {
        must_wait_out_ = word;
      }
      if (y_after(word) < highest_readable) {
        must_follow_ = word;
      } else if (y_before(word) > lowest_readable && !must_precede_) {
        must_precede_ = word;
      }
    }
  }

  /// Why the jump cannot come at `second`, if it cannot.
  std::optional<std::string> objection(int second) const {
    if (must_follow_ && second <= must_follow_->time) {
      return concat("row ", must_follow_->row, " must have had its last cue by then, which is at ",
                    must_follow_->time, " s");
    }
    if (must_wait_out_ && second < must_wait_out_->end) {
      return concat("row ", must_wait_out_->row, " must be over by then, and sounds until ",
                    must_wait_out_->end, " s");
    }
    if (must_precede_ && second > must_precede_->time) {
      return concat("row ", must_precede_->row, " must not begin before then, and begins at ",
                    must_precede_->time, " s");
    }
    return std::nullopt;
  }

  std::optional<int> best_second(int earliest, int latest) const {
    if (must_follow_) {
      earliest = std::max(earliest, static_cast<int>(must_follow_->time) + 1);
    }
    if (must_wait_out_) {
      earliest = std::max(earliest, static_cast<int>(std::ceil(must_wait_out_->end)));
    }
    if (must_precede_) {
      latest = std::min(latest, static_cast<int>(must_precede_->time));
    }
    std::optional<int> best;
    double least = std::numeric_limits<double>::max();
    for (int second = earliest; second <= latest; ++second) {
      // Of equals, an early jump shows the coming words; a late one leaves the last words up.
      const double price = cost(second);
      if (price < least || (price == least && second > words_.back().time)) {
        best = second;
        least = price;
      }
    }
    return best;
  }

 private:
  double y_before(const SungWord& word) const { return word.y - moved_before_; }
  double y_after(const SungWord& word) const { return y_before(word) - jump_length; }

  double cost(int second) const {
    double sum = 0;
    for (const SungWord& word : words_) {
      const double wait = word.time - second;
      sum += discomfort(wait < 0 ? y_before(word) : y_after(word));
      if (wait >= 0 && wait < glide_seconds) {
        sum += cost_of_word_during_glide;
      } else if (wait < 0 && second < word.end && y_after(word) < highest_readable) {
        sum += cost_of_second_held_too_high * (word.end - second);
      }
    }
    return sum;
  }

  const std::vector<SungWord>& words_;
  double moved_before_;
  std::optional<SungWord> must_follow_;
  std::optional<SungWord> must_wait_out_;
  std::optional<SungWord> must_precede_;
};

std::vector<SungWord> sung_words(const PointerPlan& plan, const std::vector<PointerStop>& stops,
                                 const Timing& timing) {
  std::vector<SungWord> words;
  words.reserve(stops.size());
  for (const PointerStop& stop : stops) {
    const double time = timing.onset(stop.spot);
    const bool moved =
        plan.small_move && time >= plan.first_jump + plan.small_move->after_first_jump;
    const double top = core::built_in_sheet.top + core::built_in_sheet.line_separation * stop.row;
    if (!words.empty()) {
      words.back().end = std::min(words.back().end, time);
    }
    words.push_back(
        {time, timing.end(stop.spot.line), top - (moved ? small_move_length : 0), stop.row});
  }
  return words;
}

Result<std::vector<int>> jump_seconds(const PointerPlan& plan, const std::vector<SungWord>& words) {
  const int last = plan.jumps - 1;
  if (words.back().y - jump_length * plan.jumps > lowest_readable) {
    return mistake(plan.jumps_place, plan.jumps, " jumps do not reach row ", words.back().row);
  }
  for (const auto& [index, second] : {std::pair{0, plan.first_jump}, {last, plan.last_jump}}) {
    if (const auto objection = Jump(words, index).objection(second)) {
      return mistake(plan.jumps_place, "the jump at ", second, " s hides the words: ", *objection,
                     " (rows count from 0, empty ones too)");
    }
  }
  std::vector<int> seconds{plan.first_jump};
  for (int index = 1; index < last; ++index) {
    const auto second =
        Jump(words, index).best_second(seconds.back() + 1, plan.last_jump - (last - index));
    if (!second) {
      return mistake(plan.jumps_place, "no whole second suits jump ", index + 1);
    }
    seconds.push_back(*second);
  }
  seconds.push_back(plan.last_jump);
  return seconds;
}

core::song_cue scroll_cue(int second, double move, int latch) {
  return {static_cast<double>(second), core::CueClock::waktu, core::Comparison::at_least, move,
          latch};
}

}  // namespace

Result<std::vector<core::song_cue>> jump_cues(const PointerPlan& plan,
                                              const std::vector<PointerStop>& stops,
                                              const Timing& timing) {
  const auto seconds = jump_seconds(plan, sung_words(plan, stops, timing));
  if (!seconds) {
    return seconds.failure();
  }
  // Tables list their jumps latest first.
  std::vector<core::song_cue> cues;
  for (int index = plan.jumps - 1; index >= 0; --index) {
    cues.push_back(scroll_cue((*seconds)[index], jump_length, first_jump_latch + index));
  }
  if (const auto& move = plan.small_move) {
    cues.insert(
        move->after_first_jump < 0 ? cues.begin() : cues.end(),
        scroll_cue(plan.first_jump + move->after_first_jump, small_move_length, move->latch));
  }
  return cues;
}

}  // namespace song
