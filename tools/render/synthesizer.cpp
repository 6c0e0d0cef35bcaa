/*
 * Plays one track through FluidSynth into a buffer of fixed length. The notes become a sorted list
 * of events; synthesize renders the sound up to an event, applies it, and goes on to the next. A
 * new synthesizer is made for each call, so nothing rings over from one track into another.
 */
#include "render/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/owned.h"

namespace render {
namespace {

constexpr int channel = 0;
constexpr int drum_bank = 128;
constexpr int pan_control = 10;
constexpr int reverb_control = 91;
constexpr int reverb_send = 48;

struct Event {
  std::size_t frame = 0;
  int velocity = 0;  ///< 0 ends the note, and sorts before a new one.
  int key = 0;
};

std::vector<Event> events_of(const Track& track, std::size_t frames) {
  // Times are held within the buffer: 0.5 s is frame 22050, a negative time is 0, and a time past
  // the end is the last frame.
  const auto frame = [&](double seconds) {
    return std::min(frames, static_cast<std::size_t>(std::max(0.0, seconds) * sample_rate));
  };
  std::vector<Event> events;
  for (const PlayedNote& note : track.notes) {
    events.push_back({frame(note.start), note.velocity, note.key});
    // Drums ring out by themselves.
    if (!track.drums) {
      events.push_back({frame(note.end), 0, note.key});
    }
  }
  // Makes the loop in synthesize render up to the very end, after the last note or when there are
  // none.
  events.push_back({frames, 0, 0});
  // At the same frame a note's end must come before a new start on the same key, or it would
  // silence the new note.
  std::ranges::sort(events, {}, [](const Event& event) {
    return std::tuple(event.frame, event.velocity, event.key);
  });
  return events;
}

}  // namespace

std::optional<runtime::Failure> synthesize(const Track& track,
                                           const std::filesystem::path& sound_font, Sound& sound) {
  // Declared before the synthesizer so that it is destroyed after it; the synthesizer uses the
  // settings while it lives.
  const platform::Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sample_rate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  const platform::Owned<fluid_synth_t, delete_fluid_synth> synth(new_fluid_synth(settings.get()));
  const int font = synth ? fluid_synth_sfload(synth.get(), sound_font.c_str(), 0) : FLUID_FAILED;
  if (font == FLUID_FAILED ||
      fluid_synth_program_select(synth.get(), channel, font, track.drums ? drum_bank : 0,
                                 track.program) == FLUID_FAILED) {
    return runtime::Failure{"cannot load program " + std::to_string(track.program) + " from " +
                            sound_font.string()};
  }
  // Maps -1, 0 and 1 to 1, 64 and 127, so that the centre is exactly 64.
  fluid_synth_cc(synth.get(), channel, pan_control, std::lround(64 + 63 * track.pan));
  fluid_synth_cc(synth.get(), channel, reverb_control, reverb_send);

  std::size_t done = 0;
  for (const Event& event : events_of(track, sound.size() / channels)) {
    // Events at the same frame are applied together with nothing rendered between them. This also
    // keeps the index below inside the buffer.
    if (event.frame > done) {
      float* out = &sound[done * channels];
      // Both channels go to the same buffer, from offsets 0 and 1 in steps of 2, which interleaves
      // them.
      fluid_synth_write_float(synth.get(), static_cast<int>(event.frame - done), out, 0, channels,
                              out, 1, channels);
      done = event.frame;
    }
    // Velocity 0 is a note-off, so starts and ends share this call.
    fluid_synth_noteon(synth.get(), channel, event.key, event.velocity);
  }
  return std::nullopt;
}

}  // namespace render
