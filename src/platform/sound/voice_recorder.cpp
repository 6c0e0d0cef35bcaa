/*
 * Moves what the microphone has buffered into a Recording, along with the second of the take
 * reached at that time, and has the mixer play a finished take. Samples pass through collect,
 * which runs before a pause or suspension changes, so that the time passed counts under the old
 * state. start_playback merely notes the wish to play; line_up_with starts the voice.
 */
#include "platform/sound/voice_recorder.h"

#include <utility>

#include "platform/sound/recording.h"
#include "platform/sound/take_file.h"

namespace platform {

VoiceRecorder::VoiceRecorder(Mixer& mixer, Microphone& microphone, const runtime::Clock& clock,
                             std::filesystem::path data_folder, runtime::Log& log)
    : mixer_(mixer),
      microphone_(microphone),
      clock_(clock),
      data_folder_(std::move(data_folder)),
      log_(log),
      file_(data_folder_ / "take") {}

VoiceRecorder::~VoiceRecorder() {
  stop_recording();
  stop_playback();
}

void VoiceRecorder::set_file_name(std::string_view name) {
  // Only the last part, so that no name leads out of the data folder.
  file_ = data_folder_ / std::filesystem::path(name).filename();
}

bool VoiceRecorder::start_recording() {
  stop_recording();
  // Opened before the file is created, so that a missing microphone leaves the earlier take in
  // place.
  if (!open_microphone()) {
    return false;
  }
  auto file = TakeFile::create(file_, Microphone::sample_rate);
  if (!file) {
    log_.write(file.failure().message);
    microphone_.close();
    return false;
  }
  recording_ = std::make_unique<Recording>(std::move(*file), log_);
  paused_ = false;
  accompaniment_.reset();
  position_ = 0;
  collected_at_ = clock_.now();
  collect();
  return true;
}

void VoiceRecorder::stop_recording() {
  if (recording_) {
    // The order matters: the last samples are read while the microphone is open, and the reset
    // makes the Recording write what it still holds.
    collect();
    microphone_.close();
    recording_.reset();
  }
}

void VoiceRecorder::start_playback() {
  stop_playback();
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file_, ignored)) {
    playback_waits_ = true;
    paused_ = false;
  }
}

void VoiceRecorder::stop_playback() {
  playback_waits_ = false;
  mixer_.stop_voice();
}

void VoiceRecorder::line_up_with(runtime::SoundInstance accompaniment) {
  if (recording_ && mixer_.is_playing(accompaniment)) {
    accompaniment_ = accompaniment;
    // Sound from before the song has no place in the take. collect then sets the first mark of the
    // new positions.
    recording_->restart();
    collect();
  }
  if (std::exchange(playback_waits_, false)) {
    mixer_.play_voice(file_, accompaniment, held());
  }
}

void VoiceRecorder::set_paused(bool paused) {
  mixer_.set_voice_paused(paused || suspended_);
  collect();
  paused_ = paused;
  // set_suspended has closed the microphone, and the check would open it again.
  if (recording_ && !suspended_) {
    keep_recording_or_stop();
  }
}

void VoiceRecorder::set_suspended(bool suspended) {
  if (suspended == suspended_) {
    return;
  }
  collect();
  suspended_ = suspended;
  mixer_.set_voice_paused(held());
  if (recording_ && suspended) {
    microphone_.close();
  } else if (recording_ && !open_microphone()) {
    stop_recording();
  }
}

bool VoiceRecorder::open_microphone() {
  const bool opened = microphone_.open();
  if (!opened) {
    log_.write("Cannot open the microphone");
  }
  return opened;
}

void VoiceRecorder::keep_recording_or_stop() {
  // Opening anew finds the microphone that is left, if one is.
  if (recording_->has_failed() || (!microphone_.is_capturing() && !open_microphone())) {
    stop_recording();
  }
}

void VoiceRecorder::collect() {
  if (!recording_) {
    return;
  }
  // Read before the clock, so that no sample was taken later than `now`, which Recording relies
  // on.
  const Microphone::Samples samples = microphone_.read();
  const runtime::TimePoint now = clock_.now();
  const std::chrono::duration<double> passed = now - std::exchange(collected_at_, now);
  // A song that plays sets the pace, and so holds the take exactly while its pause is heard.
  // Asked in this order, a song that ends in between does not count as being at 0.
  const double heard = accompaniment_ ? mixer_.track_position(*accompaniment_) : 0;
  if (accompaniment_ && mixer_.is_playing(*accompaniment_)) {
    position_ = heard;
  } else if (!held()) {
    // Without a playing song the clock sets the pace: 16 ms after second 180 comes 180.016. While
    // held, the position stands still, and Recording leaves that time out.
    position_ += passed.count();
  }
  recording_->add(now, position_, samples);
}

}  // namespace platform
