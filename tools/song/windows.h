#pragma once

#include <vector>

#include "song/source.h"

namespace song {

/// When a passage is sung, in seconds.
struct Span {
  double first_onset = 0;
  double last_onset = 0;
  double end = 0;
};

/// Fails unless every passage is short and plain enough to show by itself.
std::optional<Failure> check_window_texts(const Source& source);

/// Each different passage with the windows in which it shows, given a span for every passage.
Result<std::vector<core::TimedLine>> timed_lines(const Source& source, const WindowPlan& plan,
                                                 const std::vector<Span>& spans);

}  // namespace song
