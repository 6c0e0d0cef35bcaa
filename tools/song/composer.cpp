/*
 * Turns a parsed source into a composition. A song with its own music first gets its fixed parts,
 * then fit() tries one interlude choice after another until a timing passes both the pace check
 * and the cue writer, and only then are the score and the performance made from that timing. A
 * song with borrowed music has the lending source composed in full and lays its own words on that
 * score, so it ends with timed lines but no recording. Failures travel up as values.
 */
#include "song/composer.h"

#include <functional>

#include "song/band.h"
#include "song/borrowing.h"
#include "song/jumps.h"
#include "song/parser.h"
#include "song/steps.h"
#include "song/windows.h"

namespace song {
namespace {

/// Fills in a song's cue tables for a timing, or says why that timing will not do.
using CueWriter = std::function<std::optional<Failure>(const Timing&)>;

// Moves a good result into `target`, leaves `target` alone on failure, and returns the outcome in
// the form that a CueWriter needs.
template <class T>
std::optional<Failure> store(Result<T> result, T& target) {
  if (!result) {
    return result.failure();
  }
  target = std::move(*result);
  return std::nullopt;
}

/// The most musical timing that the cues can live with; if none, what is wrong with the first.
Result<Timing> fit(const Source& source, Spot last_cue, const CueWriter& write_cues) {
  const auto choices = interlude_choices(source, last_cue);
  if (!choices) {
    return choices.failure();
  }
  Failure first_failure;
  for (const std::vector<int>& interludes : *choices) {
    const Timing timing(source, interludes, last_cue);
    auto failure = check_pace(source, timing);
    if (!failure) {
      failure = write_cues(timing);
    }
    // Stop here: write_cues has just filled the song for this timing, and another call would
    // overwrite those cues.
    if (!failure) {
      return timing;
    }
    // An empty message means that no failure has been kept yet. The tempo is rounded, so 92.6 is
    // reported as 93.
    if (first_failure.message.empty()) {
      first_failure.message =
          concat(failure->message, " [tempo ", std::lround(timing.tempo()), ']');
    }
  }
  return first_failure;
}

Result<Timing> fit_windows(const Source& source, const WindowPlan& plan, core::Song& song) {
  // Needs at least one line, and a note in the last one, since size() - 1 wraps around at zero.
  const Spot last_note{source.lines.size() - 1, source.lines.back().phrase.notes.size() - 1};
  return fit(source, last_note, [&](const Timing& timing) {
    std::vector<Span> spans;
    spans.reserve(source.passages.size());
    // One span for each passage, in source order; timed_lines receives them beside the plan.
    for (const Passage& passage : source.passages) {
      spans.push_back({timing.onset({passage.first_line, 0}),
                       timing.last_onset(passage.last_line()), timing.end(passage.last_line())});
    }
    return store(timed_lines(source, plan, spans), song.lines);
  });
}

Result<Timing> fit_sheet(const Source& source, const runtime::Typeface& typeface,
                         core::Song& song) {
  // The sheet depends on the source and the typeface but not on the timing, so it is laid out once
  // and shared by all the attempts of fit().
  const auto sheet = lay_out_sheet(source, typeface);
  if (!sheet) {
    return sheet.failure();
  }
  song.text = join(sheet->lines, "\r\n");
  if (const auto* plan = std::get_if<StepPlan>(&source.plan)) {
    return fit(source, start_of_last_row(*sheet), [&](const Timing& timing) {
      return store(step_cues(*plan, *sheet, timing), song.scroll);
    });
  }
  // Window plans go to fit_windows and step plans have returned above; std::get throws on anything
  // but a pointer plan.
  const auto& plan = std::get<PointerPlan>(source.plan);
  const auto stops = choose_stops(source, plan, *sheet);
  if (!stops) {
    return stops.failure();
  }
  // The stops are fixed before the timing is known, and the last of them is the last cue. Each
  // attempt replaces the pointer cues, so those of a rejected timing do not remain beside a later
  // one that passes.
  return fit(source, stops->back().spot, [&](const Timing& timing) {
    song.pointer = pointer_cues(*stops, timing);
    return store(jump_cues(plan, *stops, timing), song.scroll);
  });
}

// The latest scroll cue or window end, or 0 if the song has neither. Each timed line must have a
// window, because back() is read unchecked.
double last_second_of(const core::Song& song) {
  double last = 0;
  for (const core::song_cue& cue : song.scroll) {
    last = std::max(last, cue.time);
  }
  for (const core::TimedLine& line : song.lines) {
    last = std::max(last, line.windows.back().end);
  }
  return last;
}

Result<Composition> compose_with_music(Composition composition, const runtime::Typeface& typeface) {
  // The source lives on the heap, so this reference and the timing's pointer stay valid when the
  // composition is moved.
  const Source& source = *composition.source;
  const auto* windows = std::get_if<WindowPlan>(&source.plan);
  const auto timing = windows != nullptr ? fit_windows(source, *windows, composition.song)
                                         : fit_sheet(source, typeface, composition.song);
  if (!timing) {
    return timing.failure();
  }
  // The cues must be in place by now, because the score is written with the second at which the
  // last of them falls.
  const Score score = write_score(source, *timing, last_second_of(composition.song));
  composition.recording = {*timing, score, perform(std::get<Music>(source.music), score, *timing)};
  return composition;
}

// The fields are copied before the source is moved into its final home.
Composition begin_composition(Source source) {
  Composition composition;
  composition.song.title = source.title;
  composition.song.audio = source.audio;
  composition.song.priority = source.priority;
  composition.source = std::make_unique<const Source>(std::move(source));
  return composition;
}

Result<Composition> compose_borrowed(Composition composition, const std::filesystem::path& folder,
                                     const runtime::Typeface& typeface) {
  const Source& source = *composition.source;
  const auto& borrowed = std::get<BorrowedMusic>(source.music);
  auto lender = load_source(folder / borrowed.file);
  if (!lender) {
    return mistake(borrowed.place, lender.failure().message);
  }
  // The lender must have music of its own, which also rules out chains and circles of borrowing,
  // and must name the same audio.
  if (!std::holds_alternative<Music>(lender->music) || lender->audio != source.audio) {
    return mistake(borrowed.place, borrowed.file, " does not make ", source.audio);
  }
  // `original` owns the source that the lender's timing points into, so it has to outlive the call
  // to borrowed_spans.
  const auto original = compose_with_music(begin_composition(std::move(*lender)), typeface);
  if (!original) {
    return original.failure();
  }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a song with music has a recording.
  const Recording& recording = *original->recording;
  const auto spans = borrowed_spans(source, recording.score, recording.timing);
  if (!spans) {
    return spans.failure();
  }
  // Needs a window plan; std::get throws on any other.
  const auto& plan = std::get<WindowPlan>(source.plan);
  if (auto failure = store(timed_lines(source, plan, *spans), composition.song.lines)) {
    return *failure;
  }
  return composition;
}

}  // namespace

Result<Composition> compose(Source source, const std::filesystem::path& folder,
                            const runtime::Typeface& typeface) {
  if (std::holds_alternative<WindowPlan>(source.plan)) {
    if (auto failure = check_window_texts(source)) {
      return *failure;
    }
  }
  // Asked before the move, which leaves `source` without dependable contents.
  const bool own_music = std::holds_alternative<Music>(source.music);
  Composition composition = begin_composition(std::move(source));
  return own_music ? compose_with_music(std::move(composition), typeface)
                   : compose_borrowed(std::move(composition), folder, typeface);
}

Result<Composition> compose_file(const std::filesystem::path& file,
                                 const runtime::Typeface& typeface) {
  auto source = load_source(file);
  if (!source) {
    return source.failure();
  }
  // Borrowed files are looked for beside the source: "songs/a" borrowing "b" reads "songs/b".
  return compose(std::move(*source), file.parent_path(), typeface);
}

}  // namespace song
