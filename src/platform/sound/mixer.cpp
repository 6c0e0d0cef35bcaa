/*
 * Plays sounds and one voice as streams on an OpenAL output, all behind one mutex. Public calls
 * that touch the streams make an Access, which takes the lock, replaces an output that has
 * disconnected and, while silence stands in for a card, mixes the time that has passed. Streams
 * run dry unless fed: the thread started by open() does so at intervals, and mix() does so after
 * each block it renders. A change of output closes the streams and opens them again from
 * bookmarks.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/sound/output.h"
#include "platform/sound/stream.h"

namespace platform {
namespace {

constexpr std::chrono::duration<double> feeding_interval(Stream::buffer_seconds);

}  // namespace

/// The right to use the streams: locks the mixer, selects its output and, with no card, lets the
/// time since the last access pass.
class Mixer::Access {
 public:
  // The order of the members matters: working_output() needs the lock and may select outputs
  // itself, so it must run before the selection is made. On the way out the output is deselected
  // before the lock is released.
  explicit Access(Mixer& mixer) : lock_(mixer.mutex_), selection_(mixer.working_output()) {
    if (std::optional<runtime::TimePoint>& until = mixer.silent_until_) {
      const runtime::TimePoint now = std::chrono::steady_clock::now();
      // The mark moves to now even while suspended, so that the time spent suspended is not mixed
      // in one go afterwards.
      const runtime::Duration passed = now - std::exchange(*until, now);
      if (!mixer.suspended_) {
        mixer.mix(passed);
      }
    }
  }

 private:
  std::scoped_lock<std::mutex> lock_;
  Output::Selection selection_;
};

std::unique_ptr<Mixer> Mixer::open(runtime::Log& log) {
  std::unique_ptr<Mixer> mixer;
  if (auto card = Output::open_card(sample_rate)) {
    mixer.reset(new Mixer(std::move(card), log));
  } else {
    log.write("No sound card was found: running without sound");
    mixer = open_loopback(log);
    if (!mixer) {
      return nullptr;
    }
    mixer->silent_until_ = std::chrono::steady_clock::now();
  }
  // The thread starts last, because silent_until_ is set above without the lock.
  mixer->feeder_ = std::jthread(std::bind_front(&Mixer::keep_feeding, mixer.get()));
  return mixer;
}

std::unique_ptr<Mixer> Mixer::open_loopback(runtime::Log& log) {
  auto loopback = Output::open_loopback(sample_rate);
  return std::unique_ptr<Mixer>(loopback ? new Mixer(std::move(loopback), log) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Output> output, runtime::Log& log)
    : log_(log), output_(std::move(output)) {}

Mixer::~Mixer() {
  // Streams must go while their output is selected, so they are cleared here and not left to the
  // members' destruction. The lock is free again before feeder_ is destroyed, which stops and
  // joins a thread that may be waiting for it.
  const Access access(*this);
  sounds_.clear();
  voice_.reset();
}

runtime::SoundInstance Mixer::play(const runtime::Sound& sound, int priority) {
  // This lock ends with the if statement. The mutex is not recursive, so the Access below would
  // otherwise lock up.
  if (const std::scoped_lock lock(mutex_); silent_until_) {
    try_the_card_again();
  }
  const Access access(*this);
  // A number is used up even if the sound cannot be opened or finds no room; is_playing() is then
  // simply false for it.
  const runtime::SoundInstance instance{++last_instance_};
  // The stream is opened before room is made, so a file that fails to open pushes no other sound
  // out.
  if (auto stream = open_stream(sound); stream && make_room(priority)) {
    stream->set_gain(master_gain_);
    stream->set_paused(false);
    sounds_[instance] = {std::move(stream), priority};
  }
  return instance;
}

void Mixer::stop_all() {
  const Access access(*this);
  sounds_.clear();
}

void Mixer::pause_all() {
  const Access access(*this);
  for (auto& [instance, sound] : sounds_) {
    sound.stream->set_paused(true);
  }
}

void Mixer::resume_all() {
  const Access access(*this);
  for (auto& [instance, sound] : sounds_) {
    sound.stream->set_paused(false);
  }
}

bool Mixer::is_playing(runtime::SoundInstance instance) {
  const Access access(*this);
  return find(instance) != nullptr;
}

double Mixer::track_position(runtime::SoundInstance instance) {
  const Access access(*this);
  Stream* stream = find(instance);
  return stream != nullptr ? stream->heard_position() : 0;
}

void Mixer::set_pitch(runtime::SoundInstance instance, double pitch) {
  const Access access(*this);
  if (Stream* stream = find(instance)) {
    stream->set_pitch(pitch);
  }
}

void Mixer::set_master_gain(double gain) {
  gain = std::max(0.0, gain);
  if (gain == master_gain_) {
    return;
  }
  const Access access(*this);
  master_gain_ = gain;
  // OpenAL's own master gain would reach the voice too.
  for (auto& [instance, sound] : sounds_) {
    sound.stream->set_gain(gain);
  }
}

void Mixer::set_suspended(bool suspended) {
  const Access access(*this);
  if (suspended != suspended_) {
    suspended_ = suspended;
    output_->set_suspended(suspended);
    // Wakes the feeding thread, which sleeps without a time limit while suspended.
    woken_.notify_one();
  }
}

void Mixer::play_voice(const std::filesystem::path& file, runtime::SoundInstance accompaniment,
                       bool paused) {
  const Access access(*this);
  // Set before start_voice(), which looks the sound up, and kept so that the voice can find it
  // again after a change of output.
  accompaniment_ = accompaniment;
  start_voice({file}, paused);
}

void Mixer::set_voice_paused(bool paused) {
  const Access access(*this);
  if (voice_) {
    voice_->set_paused(paused);
    keep_voice_in_step();
  }
}

void Mixer::stop_voice() {
  const Access access(*this);
  voice_.reset();
}

int Mixer::playing_count() {
  const Access access(*this);
  drop_finished();
  return static_cast<int>(sounds_.size());
}

std::span<const float> Mixer::render(runtime::Duration duration) {
  const Access access(*this);
  mix(duration);
  return mixed_;
}

// Prefers a card to silence. If neither can be opened, the disconnected output stays and the next
// access tries again.
const Output& Mixer::working_output() {
  if (output_->connected()) {
    return *output_;
  }
  if (auto card = Output::open_card(sample_rate)) {
    move_to(std::move(card));
  } else if (auto loopback = Output::open_loopback(sample_rate)) {
    log_.write("The sound card has gone: running without sound");
    move_to(std::move(loopback));
    silent_until_ = std::chrono::steady_clock::now();
  }
  return *output_;
}

void Mixer::try_the_card_again() {
  if (auto card = Output::open_card(sample_rate)) {
    move_to(std::move(card));
    // From here on the card keeps the time, so Access must no longer mix by the clock.
    silent_until_.reset();
  }
}

// A stream cannot leave its output, so each is closed and opened anew where it was.
void Mixer::move_to(std::unique_ptr<Output> output) {
  std::map<runtime::SoundInstance, Stream::Bookmark> bookmarks;
  std::optional<Stream::Bookmark> voice;
  {
    // This selection must end before the new output is selected, since its destructor leaves the
    // thread with no context at all.
    const Output::Selection old_output(*output_);
    for (auto& [instance, sound] : sounds_) {
      // The old stream dies at the end of this statement, while its output is still selected. It
      // leaves a null in sounds_, which find() would dereference, so the loop below fills or
      // erases each entry.
      bookmarks[instance] = std::exchange(sound.stream, nullptr)->bookmark();
    }
    if (voice_) {
      voice = std::exchange(voice_, nullptr)->bookmark();
    }
  }

  output_ = std::move(output);
  const Output::Selection new_output(*output_);
  if (suspended_) {
    output_->set_suspended(true);
  }
  for (const auto& [instance, bookmark] : bookmarks) {
    if (auto stream = open_stream(bookmark.sound)) {
      stream->set_gain(master_gain_);
      stream->go_on_from(bookmark);
      sounds_[instance].stream = std::move(stream);
    } else {
      sounds_.erase(instance);
    }
  }
  // The voice comes after the sounds, because start_voice() takes its position from the
  // accompaniment, which has to be back in sounds_ by then.
  if (voice) {
    start_voice(voice->sound, voice->paused);
  }
}

Stream* Mixer::find(runtime::SoundInstance instance) {
  const auto found = sounds_.find(instance);
  const bool playing = found != sounds_.end() && !found->second.stream->finished();
  return playing ? found->second.stream.get() : nullptr;
}

std::unique_ptr<Stream> Mixer::open_stream(const runtime::Sound& sound) {
  // The clock reads output_ at each call, so it follows whichever output is current.
  auto stream = Stream::open(sound, [this] { return output_->time(); });
  if (!stream) {
    log_.write(stream.failure().message);
    return nullptr;
  }
  return std::move(*stream);
}

bool Mixer::make_room(int priority) {
  drop_finished();
  if (sounds_.size() < most_sounds) {
    return true;
  }
  // Among equals this finds the oldest.
  const auto lowest = std::ranges::min_element(
      sounds_, {}, [](const auto& entry) { return entry.second.priority; });
  // A tie goes to the newcomer: if the lowest priority playing is 2, a new 2 replaces the oldest
  // of them, while a 1 is refused.
  if (lowest->second.priority > priority) {
    return false;
  }
  sounds_.erase(lowest);
  return true;
}

void Mixer::drop_finished() {
  std::erase_if(sounds_, [&](const auto& entry) { return entry.second.stream->finished(); });
  if (voice_ && voice_->finished()) {
    voice_.reset();
  }
}

void Mixer::feed() {
  drop_finished();
  for (auto& [instance, sound] : sounds_) {
    sound.stream->feed();
  }
  if (voice_) {
    voice_->feed();
  }
}

void Mixer::start_voice(runtime::Sound voice, bool paused) {
  // Without a playing accompaniment, the voice keeps the start position it came with.
  if (const Stream* song = find(accompaniment_)) {
    voice.start_position = song->unshifted_position();
  }
  voice_ = open_stream(voice);
  if (voice_) {
    voice_->set_paused(paused);
    keep_voice_in_step();
  }
}

void Mixer::keep_voice_in_step() {
  if (const Stream* song = find(accompaniment_)) {
    voice_->keep_up_with(*song);
  }
}

void Mixer::mix(runtime::Duration duration) {
  // The part of a frame left over is carried on, so that many short calls do not fall behind. At
  // 44,100 Hz, 15 ms are 661.5 frames: the first call mixes 661, the next 662.
  unmixed_ += duration;
  const auto frames = std::chrono::floor<Frames>(unmixed_);
  unmixed_ -= frames;
  mixed_.assign(2 * frames.count(), 0);
  // The caller still gets silence of the full length, but no stream moves on.
  if (suspended_) {
    return;
  }
  // Long stretches are cut into blocks of one feeding interval, or the streams would run out of
  // buffers halfway through.
  constexpr std::size_t samples_per_feed = 2 * std::chrono::floor<Frames>(feeding_interval).count();
  for (std::span<float> rest = mixed_; !rest.empty();) {
    const std::size_t count = std::min(rest.size(), samples_per_feed);
    output_->render(rest.first(count));
    rest = rest.subspan(count);
    feed();
  }
}

void Mixer::keep_feeding(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    {
      // The Access needs a scope of its own, since the lock taken below is on the same mutex.
      const Access access(*this);
      feed();
    }
    std::unique_lock lock(mutex_);
    // The predicate is never true, so only the interval's end or a stop request ends this wait; a
    // notification does not. The second wait returns at once unless suspended.
    woken_.wait_for(lock, stop, feeding_interval, [] { return false; });
    woken_.wait(lock, stop, [this] { return !suspended_; });
  }
}

}  // namespace platform
