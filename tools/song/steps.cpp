/*
 * Works out when a stepping sheet scrolls and writes the cues that make it do so. One time is
 * found for each row from the top, so a row's number is also its index in the list of times.
 * Closing steps are added at the end, one step may be moved to the front to own latch 1, and the
 * list is then read backwards into cues. A plan that does not fit the sheet comes back as a
 * mistake.
 */
#include "song/steps.h"

#include "core/sheet_layout.h"

namespace song {
namespace {

/// Long enough for the view to come to rest.
constexpr double seconds_between_steps = 0.5;

std::vector<double> row_times(const Sheet& sheet, const Timing& timing) {
  std::vector<double> times;
  for (std::size_t line = 0; line < sheet.syllables.size(); ++line) {
    // Empty rows pass once the line above is over, or during its last note if time is short.
    const int first_row = sheet.at({line, 0}).row;
    // If the opening line starts on row 2 at 10.0 s, rows 0 and 1 get 9.0 and 9.5 s.
    for (int row = static_cast<int>(times.size()); row < first_row; ++row) {
      const double latest = timing.onset({line, 0}) - seconds_between_steps * (first_row - row);
      const double wished =
          line == 0 ? latest : std::max(timing.end(line - 1), times.back() + seconds_between_steps);
      times.push_back(to_hundredths(std::min(wished, latest)));
    }
    for (std::size_t syllable = 0; syllable < sheet.syllables[line].size(); ++syllable) {
      // The size is the next row still without a time, so only the first syllable of a row
      // matches.
      if (sheet.at({line, syllable}).row == static_cast<int>(times.size())) {
        times.push_back(timing.onset({line, syllable}));
      }
    }
  }
  return times;
}

}  // namespace

Spot start_of_last_row(const Sheet& sheet) {
  const auto& line = sheet.syllables.back();
  // The last line may wrap, so look for the first syllable that shares a row with its last one.
  const auto first = std::ranges::find(line, line.back().row, &Placement::row);
  return {sheet.syllables.size() - 1, static_cast<std::size_t>(first - line.begin())};
}

Result<std::vector<core::song_cue>> step_cues(const StepPlan& plan, const Sheet& sheet,
                                              const Timing& timing) {
  std::vector<double> times = row_times(sheet, timing);
  const double last_note = timing.last_onset(sheet.syllables.size() - 1);
  if (!plan.closing_steps.empty() && plan.closing_steps.front() <= last_note) {
    return mistake(plan.place, "the closing steps must follow the last note, at ", last_note, " s");
  }
  times.insert(times.end(), plan.closing_steps.begin(), plan.closing_steps.end());
  if (times.size() > core::latch_count) {
    return mistake(plan.place, "the sheet takes ", times.size(), " steps, and a table holds ",
                   core::latch_count);
  }
  if (plan.latch_one) {
    const auto step = std::ranges::find(times, *plan.latch_one);
    if (step == times.end()) {
      return mistake(plan.place, "no step comes at ", *plan.latch_one, " s to own latch one");
    }
    // The other steps keep their order: 5, 8, 12 with 12 chosen becomes 12, 5, 8, and latch 2 then
    // belongs to 5 s.
    std::rotate(times.begin(), step, step + 1);
  }

  // Tables list their steps from the highest latch down.
  const auto comparison =
      plan.clock == core::CueClock::gerak ? core::Comparison::at_least : core::Comparison::greater;
  std::vector<core::song_cue> cues;
  for (int latch = static_cast<int>(times.size()); latch >= 1; --latch) {
    cues.push_back(
        {times[latch - 1], plan.clock, comparison, core::downloaded_sheet.line_separation, latch});
  }
  return cues;
}

}  // namespace song
