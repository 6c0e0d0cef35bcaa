#pragma once

#include <string_view>

#include "runtime/audio.h"
#include "runtime/interface.h"

namespace runtime {

/// Records the microphone into one named file and plays that file back. The voice is none of
/// Audio's sounds: neither the master gain nor stop_all, pause_all or resume_all reaches it.
class Recorder : public Interface {
 public:
  virtual void set_folder(std::string_view folder) = 0;
  virtual void set_file_name(std::string_view name) = 0;

  virtual bool has_permission() = 0;
  virtual void request_permission() = 0;

  // A start while running starts afresh, and unpaused; a stop while idle does nothing.
  /// False if the microphone or the file cannot be opened; the earlier take then stays.
  [[nodiscard]] virtual bool start_recording() = 0;
  virtual void stop_recording() = 0;
  /// A recording also stops by itself, when no microphone is left or the file can take no more.
  /// What it has written stays playable.
  virtual bool is_recording() const = 0;
  /// Does nothing if there is no take.
  virtual void start_playback() = 0;
  virtual void stop_playback() = 0;

  /// Names the accompaniment, in the frame in which it starts, some frames after the recording or
  /// the playback did. A recording stores the voice where it was sung against this sound, and a
  /// playback brings it in at that same place; a later change of the sound's pitch shifts the two.
  virtual void line_up_with(SoundInstance accompaniment) = 0;

  /// Holds the recording or the playback. Called every frame, beside pause_all or resume_all.
  virtual void set_paused(bool paused) = 0;

  /// Holds both while the app is away.
  virtual void set_suspended(bool suspended) = 0;
};

}  // namespace runtime
