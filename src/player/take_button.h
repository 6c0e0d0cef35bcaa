#pragma once

#include <string_view>

#include "core/shared_state.h"
#include "lyrics/song_start.h"
#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/recorder.h"

namespace player {

/// What the record button and the playback controller share. One of them always stands in the
/// stage's bottom-right corner, and both change state by silencing the stage and restarting it.
class TakeButton : public runtime::Object {
 public:
  TakeButton(core::SharedState& state, runtime::Audio& audio, runtime::Recorder& recorder,
             lyrics::SongDispatch dispatch)
      : state_(state), audio_(audio), recorder_(recorder), dispatch_(dispatch) {}

  void on_update() override;

  /// True while silence does not mean that the song is over.
  virtual bool expects_silence() const { return restart_pending_; }

 protected:
  static constexpr runtime::Key button_key = 'Q';
  static constexpr runtime::Rect key_area{730, 415, 200, 100};
  static constexpr runtime::Point button_offset{794, 452};
  static constexpr std::string_view take_name = "Audio1";
  static constexpr int frames_to_restart = 5;

  /// Stops all audio and sets the alarm, whose handler is to call `restart`.
  void silence_and_restart(int alarm, int frames);
  void restart() { restart_due_ = true; }
  /// True once the back key's fade has begun. Nothing may then keep the stage from ending.
  bool stage_is_fading() const;
  void line_voice_up_with_song();

  core::SharedState& state_;
  runtime::Audio& audio_;
  runtime::Recorder& recorder_;
  lyrics::SongDispatch dispatch_;

 private:
  bool restart_pending_ = false;
  bool restart_due_ = false;
};

}  // namespace player
