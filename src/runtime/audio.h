#pragma once

#include <cstdint>
#include <filesystem>

#include "runtime/interface.h"

namespace runtime {

/// A sound asset or a stream. It only names its file, so it is cheap to open, holds nothing until
/// it plays, and is released by being overwritten.
struct Sound {
  std::filesystem::path file;
  double start_position = 0;  ///< Seconds.
};

/// One playing of a sound. No handle is given out twice.
enum class SoundInstance : std::uint64_t {};

class Audio : public Interface {
 public:
  /// Plays a sound once. It counts as playing at once, unless its file is missing or damaged.
  /// When all voices are busy, the sound of the lowest priority gives way.
  virtual SoundInstance play(const Sound& sound, int priority) = 0;

  // These act on the sounds of the moment, and are cheap enough to call every frame.
  virtual void stop_all() = 0;
  virtual void pause_all() = 0;
  virtual void resume_all() = 0;

  /// A paused sound counts as playing.
  virtual bool is_playing(SoundInstance instance) = 0;

  /// The second of the sound that the listener hears now. It never steps back while the sound
  /// plays; a finished, stopped or unknown instance reports 0.
  virtual double track_position(SoundInstance instance) = 0;

  virtual void set_pitch(SoundInstance instance, double pitch) = 0;
  virtual void set_master_gain(double gain) = 0;
  virtual double master_gain() const = 0;

  /// Holds everything still while the app is away, whatever is paused or playing.
  virtual void set_suspended(bool suspended) = 0;
};

}  // namespace runtime
