/*
 * Works out when each passage's words show, and checks that they are fit to be shown. Every
 * passage first gets a window around its sung span, cut back where two would collide. The plan's
 * fixed windows then replace some of these, its closing time is applied last, and the windows are
 * grouped by text. Spans, windows and passages are matched by index, so there must be one span for
 * each passage, in the same order.
 */
#include "song/windows.h"

#include <cctype>

namespace song {
namespace {

constexpr std::size_t most_lines = 3;
constexpr std::size_t shortest_line = 10;
constexpr std::size_t longest_line = 41;

// In seconds: words show a little before they are sung, and stay a little after.
constexpr double reading_time = 2;
constexpr double least_reading_time = 0.6;
constexpr double lingering_time = 1;
constexpr double blink = 0.1;

// The parameter is unsigned because std::isalpha is undefined for negative values other than EOF.
bool is_plain(unsigned char character) {
  return std::isalpha(character) != 0 || character == ' ' || character == '.' || character == '-';
}

/// When one passage gives way to the next: early enough to read it, but not before the last note.
double changeover(const Span& before, const Span& after) {
  const double wished = std::min(before.end, after.first_onset - least_reading_time);
  // The midpoint wins when the gap is tight: with a last note at 10, its end at 10.8 and the next
  // onset at 11, the wish is 10.4 but the result 10.5.
  return std::max(wished, (before.last_onset + after.first_onset) / 2);
}

std::vector<core::TimeWindow> natural_windows(const std::vector<Span>& spans) {
  std::vector<core::TimeWindow> windows;
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const Span& span = spans[index];
    core::TimeWindow window{span.first_onset - reading_time, span.end + lingering_time};
    if (index > 0 && windows.back().end + blink > window.start) {
      // The later window keeps its full reading time if that already starts after the changeover;
      // then only the earlier one's lingering is cut.
      window.start = std::max(window.start, changeover(spans[index - 1], span));
      windows.back().end = window.start - blink;
    }
    windows.push_back(window);
  }
  return windows;
}

/// Gives the fixed window to the passage sung within it, and moves the neighbours aside.
std::optional<Failure> fix_window(core::TimeWindow fixed, const Place& place,
                                  const std::vector<Span>& spans,
                                  std::vector<core::TimeWindow>& windows) {
  std::vector<std::string> found;
  std::size_t held = 0;
  for (std::size_t index = 0; index < spans.size(); ++index) {
    // Any overlap with the sung onsets counts here, so that the message can name each passage that
    // the window meets.
    if (spans[index].last_onset >= fixed.start && spans[index].first_onset <= fixed.end) {
      found.push_back(concat(" passage ", index + 1, " from ", spans[index].first_onset, " to ",
                             spans[index].last_onset));
      held = index;
    }
  }
  // `held` means something only when exactly one passage was found, so the count must be tested
  // first.
  if (found.size() != 1 || spans[held].first_onset <= fixed.start ||
      spans[held].last_onset >= fixed.end) {
    return mistake(place, "the window ", fixed.start, " to ", fixed.end,
                   " must hold one whole passage, and meets",
                   found.empty() ? " none" : join(found, " and"));
  }
  windows[held] = fixed;
  // Neighbours are only ever shortened, and one that doesn't reach into the fixed window keeps its
  // times.
  if (held > 0) {
    windows[held - 1].end = std::min(windows[held - 1].end, fixed.start);
  }
  if (held + 1 < windows.size()) {
    windows[held + 1].start = std::max(windows[held + 1].start, fixed.end);
  }
  return std::nullopt;
}

std::string text_of(const Source& source, const Passage& passage) {
  std::vector<std::string> lines;
  for (std::size_t line = passage.first_line; line <= passage.last_line(); ++line) {
    lines.push_back(source.lines[line].words.text);
  }
  // is_plain rejects "#", so in checked texts it can only mark a line break.
  return join(lines, "#");
}

}  // namespace

std::optional<Failure> check_window_texts(const Source& source) {
  Mistakes mistakes;
  for (const Passage& passage : source.passages) {
    if (passage.line_count > most_lines) {
      mistakes.add(source.lines[passage.first_line].place, "a window shows at most ", most_lines,
                   " lines, not ", passage.line_count);
    }
  }
  for (const Lyric& lyric : source.lines) {
    const std::string& text = lyric.words.text;
    // Both bounds are allowed, and the size counts bytes.
    if (text.size() < shortest_line || text.size() > longest_line ||
        !std::ranges::all_of(text, is_plain)) {
      mistakes.add(lyric.place, "a window's line has ", shortest_line, " to ", longest_line,
                   " letters, blanks, full stops and hyphens, and nothing else");
    }
  }
  return mistakes.any() ? std::optional(mistakes.failure()) : std::nullopt;
}

Result<std::vector<core::TimedLine>> timed_lines(const Source& source, const WindowPlan& plan,
                                                 const std::vector<Span>& spans) {
  auto windows = natural_windows(spans);
  for (const core::TimeWindow& fixed : plan.fixed) {
    if (auto failure = fix_window(fixed, plan.place, spans, windows)) {
      return *failure;
    }
  }
  // This comes after the fixed windows, so it also overrides the end of a fixed last window.
  if (plan.last_close) {
    if (*plan.last_close <= spans.back().last_onset) {
      return mistake(plan.place, "the last window must close after the last note, at ",
                     spans.back().last_onset, " s");
    }
    windows.back().end = *plan.last_close;
  }

  std::vector<core::TimedLine> lines;
  for (std::size_t index = 0; index < windows.size(); ++index) {
    const std::string text = text_of(source, source.passages[index]);
    // A passage that returns with the same text adds a window to its first entry, so entries stand
    // in order of first appearance and each one's windows in order of passage.
    auto line = std::ranges::find(lines, text, &core::TimedLine::text);
    if (line == lines.end()) {
      line = lines.insert(line, {text, {}});
    }
    // Rounding waits until here, so the comparisons above use the exact times.
    line->windows.push_back(
        {to_hundredths(windows[index].start), to_hundredths(windows[index].end)});
  }
  return lines;
}

}  // namespace song
