#include "song/settings.h"

namespace song {
namespace {

constexpr double slowest_tempo = 50;
constexpr double fastest_tempo = 180;
constexpr double longest_song = 600;
constexpr std::size_t any_number = core::latch_count;

// Matches the text exactly. An unknown name is rejected with the list of names, and the first
// choice stands in, so `choices` must not be empty.
template <class Named>
Named choose(Outline& outline, const SourceLine& setting, const std::vector<Named>& choices) {
  std::vector<std::string> names;
  for (const Named& choice : choices) {
    if (choice.name == setting.text) {
      return choice;
    }
    names.emplace_back(choice.name);
  }
  outline.reject(setting, "one of " + join(names, ", "));
  return choices.front();
}

// `least` must be 1 or more: when the numbers can't be read, `least` zeros come back, and front
// and back need at least one value.
std::vector<double> times(Outline& outline, const SourceLine& setting, std::size_t least,
                          std::size_t most) {
  constexpr std::string_view expected = "rising times in seconds, within ten minutes";
  auto values = outline.numbers<double>(setting, least, most, expected);
  // The search finds the first neighbours that don't rise, so "12 12" and "12 11" are rejected and
  // "12 13" passes. In a rising list the first and last values bound the rest.
  if (values.front() < 0 || values.back() > longest_song ||
      std::ranges::adjacent_find(values, std::greater_equal{}) != values.end()) {
    outline.reject(setting, expected);
  }
  return values;
}

std::optional<double> optional_time(Outline& outline, const std::string& name) {
  const auto setting = outline.take_optional(name);
  return setting ? std::optional(times(outline, *setting, 1, 1).front()) : std::nullopt;
}

Music read_music(Outline& outline) {
  Music music;
  const SourceLine style = outline.take("style");
  music.style = choose(outline, style, all_styles());
  // Dressed up as a setting, so that a missing solo goes through the same lookup as a written one,
  // with the style's line as its place.
  const SourceLine usual_soloist{style.place, std::string(music.style.solo)};
  music.soloist =
      choose(outline, outline.take_optional("solo").value_or(usual_soloist), all_soloists());

  const SourceLine key = outline.take("key");
  if (const auto parsed = parse_key(key.text)) {
    music.key = *parsed;
  } else {
    outline.reject(key, "a key such as D, Bb or F#m");
  }

  const SourceLine tempo = outline.take("tempo");
  const auto tempo_range = concat(slowest_tempo, " to ", fastest_tempo, " beats a minute");
  music.tempo_place = tempo.place;
  music.tempo = outline.numbers<double>(tempo, 1, 1, tempo_range).front();
  if (music.tempo < slowest_tempo || music.tempo > fastest_tempo) {
    outline.reject(tempo, tempo_range);
  }

  const auto sung = times(outline, outline.take("sung"), 1, 2);
  music.first_cue = sung.front();
  // The second time is optional; with one, last_cue is left as it was.
  if (sung.size() == 2) {
    music.last_cue = sung.back();
  }
  return music;
}

PointerPlan read_pointer_plan(Outline& outline) {
  PointerPlan plan;
  const SourceLine cues = outline.take("cues");
  plan.cues_place = cues.place;
  // Whether the count suits the song is settled in choose_stops, once the words are known.
  plan.cues = outline.numbers<int>(cues, 1, 1, "the number of pointer cues").front();

  constexpr std::string_view expected = "the number of jumps and the seconds of the first and last";
  const SourceLine jumps = outline.take("jumps");
  const auto figures = outline.numbers<int>(jumps, 3, 3, expected);
  plan.jumps_place = jumps.place;
  plan.jumps = figures[0];
  plan.first_jump = figures[1];
  plan.last_jump = figures[2];
  // The last condition leaves at least a second for each step between jumps: five jumps from
  // second 10 can't end before 14.
  if (plan.jumps < 2 || plan.jumps >= core::latch_count || plan.first_jump < 0 ||
      plan.last_jump > longest_song || plan.last_jump < plan.first_jump + plan.jumps - 1) {
    outline.reject(jumps, expected);
  }

  if (const auto setting = outline.take_optional("small move")) {
    constexpr std::string_view move = "the seconds after the first jump and a latch no jump owns";
    const auto pair = outline.numbers<int>(*setting, 2, 2, move);
    plan.small_move = {pair[0], pair[1]};
    // Latches up to jumps + 1 are taken. With five jumps the first one free for the small move is
    // 7, and latch_count is the highest.
    if (pair[1] <= plan.jumps + 1 || pair[1] > core::latch_count) {
      outline.reject(*setting, move);
    }
  }
  return plan;
}

StepPlan read_step_plan(Outline& outline, const Place& place) {
  // The place starts as the sheet setting's line and moves to the closing steps when they are
  // given, so that it points at the more telling line.
  StepPlan plan{place, core::CueClock::waktu, {}, optional_time(outline, "latch one")};
  if (const auto clock = outline.take_optional("clock")) {
    if (clock->text == "gerak") {
      plan.clock = core::CueClock::gerak;
    } else if (clock->text != "waktu") {
      outline.reject(*clock, "waktu or gerak");
    }
  }
  if (const auto steps = outline.take_optional("closing steps")) {
    plan.place = steps->place;
    plan.closing_steps = times(outline, *steps, 1, any_number);
  }
  return plan;
}

WindowPlan read_window_plan(Outline& outline, const Place& place) {
  WindowPlan plan{place, {}, optional_time(outline, "last close")};
  if (const auto windows = outline.take_optional("windows")) {
    plan.place = windows->place;
    // "10 12, 15 18" becomes two windows. Each pair is wrapped as a setting of its own, so times
    // checks the order within a pair, and a mistake still carries the line of the whole setting.
    for (const std::string_view pair : split(windows->text, ',')) {
      const auto ends = times(outline, {windows->place, std::string(pair)}, 2, 2);
      plan.fixed.push_back({ends[0], ends[1]});
    }
  }
  return plan;
}

}  // namespace

Source read_settings(Outline& outline) {
  Source source;
  source.title = outline.take("title").text;
  source.audio = outline.take("audio").text;
  source.priority = outline.numbers<int>(outline.take("priority"), 1, 1, "a whole number").front();

  const SourceLine sheet = outline.take("sheet");
  // Stays empty for pointer and steps sheets, which therefore read music of their own; a recording
  // setting beside them is left untaken.
  std::optional<SourceLine> recording;
  if (sheet.text == "pointer") {
    source.plan = read_pointer_plan(outline);
  } else if (sheet.text == "steps") {
    source.plan = read_step_plan(outline, sheet.place);
  } else if (sheet.text == "windows") {
    source.plan = read_window_plan(outline, sheet.place);
    recording = outline.take_optional("recording");
  } else {
    // The plan keeps its default, and the music is still read so that its mistakes show up too.
    outline.reject(sheet, "pointer, steps or windows");
  }

  if (recording) {
    source.music = BorrowedMusic{recording->place, recording->text};
  } else {
    source.music = read_music(outline);
  }
  return source;
}

}  // namespace song
