#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/sound/microphone.h"
#include "platform/sound/mixer.h"
#include "runtime/clock.h"
#include "runtime/log.h"
#include "runtime/recorder.h"

namespace platform {

class Recording;

/// Keeps a take as a WAV file in the data folder, whose seconds are those of its accompaniment.
/// A playback is therefore silent until line_up_with starts it, together with the song.
///
/// It has no thread: set_paused, which is called every frame, collects what the microphone has
/// buffered. To step it in a test, render the mixer, advance the clock by as much and feed the
/// microphone; then run the frame.
class VoiceRecorder final : public runtime::Recorder {
 public:
  VoiceRecorder(Mixer& mixer, Microphone& microphone, const runtime::Clock& clock,
                std::filesystem::path data_folder, runtime::Log& log);
  ~VoiceRecorder() override;

  /// A phone's folder: here every one of them stands for the data folder.
  void set_folder(std::string_view /*folder*/) override {}
  void set_file_name(std::string_view name) override;

  bool has_permission() override { return microphone_.exists(); }
  /// A desktop has nobody to ask.
  void request_permission() override {}

  bool start_recording() override;
  void stop_recording() override;
  bool is_recording() const override { return recording_ != nullptr; }
  void start_playback() override;
  void stop_playback() override;
  void line_up_with(runtime::SoundInstance accompaniment) override;
  void set_paused(bool paused) override;
  void set_suspended(bool suspended) override;

 private:
  bool held() const { return paused_ || suspended_; }
  bool open_microphone();
  void collect();
  void keep_recording_or_stop();

  Mixer& mixer_;
  Microphone& microphone_;
  const runtime::Clock& clock_;
  std::filesystem::path data_folder_;
  runtime::Log& log_;

  std::filesystem::path file_;
  bool paused_ = false;
  bool suspended_ = false;
  bool playback_waits_ = false;  ///< For its accompaniment.

  std::unique_ptr<Recording> recording_;
  std::optional<runtime::SoundInstance> accompaniment_;
  double position_ = 0;  ///< The second of the take that was reached at `collected_at_`.
  runtime::TimePoint collected_at_;
};

}  // namespace platform
