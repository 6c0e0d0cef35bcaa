#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "runtime/audio.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace platform {

class Output;
class Stream;

/// Streams the app's sounds, and the recorded voice beside them, through OpenAL Soft.
class Mixer final : public runtime::Audio {
 public:
  static constexpr int sample_rate = 44'100;
  /// How many sounds can play at once, the recorded voice aside.
  static constexpr std::size_t most_sounds = 8;

  /// On the sound card, fed by a thread of its own. With no card it says so and runs on in
  /// silence, in real time, and tries the card again whenever a sound starts. If the card goes, the
  /// sounds go on with the one that is left, or in silence. Null only if OpenAL cannot even mix
  /// into memory.
  static std::unique_ptr<Mixer> open(runtime::Log& log);
  /// With no card, thread or latency: time passes only in render().
  static std::unique_ptr<Mixer> open_loopback(runtime::Log& log);
  ~Mixer() override;

  runtime::SoundInstance play(const runtime::Sound& sound, int priority) override;
  void stop_all() override;
  void pause_all() override;
  void resume_all() override;
  bool is_playing(runtime::SoundInstance instance) override;
  double track_position(runtime::SoundInstance instance) override;
  void set_pitch(runtime::SoundInstance instance, double pitch) override;
  void set_master_gain(double gain) override;
  double master_gain() const override { return master_gain_; }
  void set_suspended(bool suspended) override;

  /// Plays a file second for second with a sound, until that sound's pitch shifts the two; or from
  /// its start if the sound is not playing. Of the calls above, only set_suspended reaches it.
  void play_voice(const std::filesystem::path& file, runtime::SoundInstance accompaniment,
                  bool paused);
  void set_voice_paused(bool paused);
  void stop_voice();

  /// The sounds that play or are paused, the recorded voice aside.
  int playing_count();

  /// Loopback only: mixes that much, as interleaved stereo that is valid until the next call.
  std::span<const float> render(runtime::Duration duration);

 private:
  class Access;
  using Frames = std::chrono::duration<std::int64_t, std::ratio<1, sample_rate>>;
  struct Playing {
    std::unique_ptr<Stream> stream;
    int priority = 0;
  };

  Mixer(std::unique_ptr<Output> output, runtime::Log& log);

  // These need the lock, and no output selected.
  const Output& working_output();
  void try_the_card_again();
  void move_to(std::unique_ptr<Output> output);

  // All of these need an Access, but for the thread's own function.
  Stream* find(runtime::SoundInstance instance);
  std::unique_ptr<Stream> open_stream(const runtime::Sound& sound);
  bool make_room(int priority);
  void drop_finished();
  void feed();
  void start_voice(runtime::Sound voice, bool paused);
  void keep_voice_in_step();
  void mix(runtime::Duration duration);
  void keep_feeding(const std::stop_token& stop);

  runtime::Log& log_;
  double master_gain_ = 1;
  std::uint64_t last_instance_ = 0;

  std::mutex mutex_;  // Guards all below.
  std::unique_ptr<Output> output_;
  std::map<runtime::SoundInstance, Playing> sounds_;
  std::unique_ptr<Stream> voice_;
  runtime::SoundInstance accompaniment_{};
  bool suspended_ = false;
  /// Only when standing in for a missing card: the moment up to which the silence has been mixed.
  std::optional<runtime::TimePoint> silent_until_;
  std::common_type_t<runtime::Duration, Frames> unmixed_{};  ///< Less than a frame.
  std::vector<float> mixed_;

  std::condition_variable_any woken_;
  std::jthread feeder_;
};

}  // namespace platform
