#pragma once

#include "core/playback_mode.h"
#include "player/take_button.h"

namespace player {

/// The playback controller: plays the take and the song together, with volume and sync controls.
class Obj_Play final : public TakeButton, public core::PlaybackMode {
 public:
  using TakeButton::TakeButton;
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_key_pressed(runtime::Key key) override;
  void on_update() override;
  void on_draw(runtime::Canvas& canvas) override;
  void on_room_end() override { recorder_.stop_playback(); }

  bool expects_silence() const override { return !song_started_ || TakeButton::expects_silence(); }
  bool song_started() const { return song_started_; }

  int kecepatan = 0;  ///< "Speed": nudges ahead less nudges behind, counted by `obj_syncrone`.

 private:
  static constexpr int full_volume = 10;

  /// The master gain: the song's share against the voice.
  double volum() const { return static_cast<double>(volume) / full_volume; }
  void press_button();
  void start_song();
  void stop();

  bool hu = false;    ///< The button shows stop rather than play.
  bool h = false;     ///< The phone has paused the app in this life of the stage.
  int slowspeed = 0;  ///< Frames from the voice's start to the song's.
  int volume = full_volume / 2;
  bool song_started_ = false;
};

/// "Check data": keeps a stage in playback mode from starting with sound.
class obj_periksa_data final : public runtime::Object {
 public:
  obj_periksa_data(core::SharedState& state, runtime::Audio& audio)
      : state_(state), audio_(audio) {}
  void on_create() override;
  void on_update() override { state_.dataada = true; }

 private:
  core::SharedState& state_;
  runtime::Audio& audio_;
};

}  // namespace player
