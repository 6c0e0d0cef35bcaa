#pragma once

#include "core/shared_state.h"
#include "runtime/audio.h"
#include "runtime/object.h"

namespace player {

/// Reads the song's position into `track`, and in playback mode nudges it against the voice.
class obj_syncrone final : public runtime::Object {
 public:
  obj_syncrone(core::SharedState& state, runtime::Audio& audio) : state_(state), audio_(audio) {}
  void on_alarm(int alarm) override;
  void on_key_pressed(runtime::Key key) override;
  void on_update() override;

 private:
  void nudge(int direction, double pitch);
  void set_pitch(double pitch);

  core::SharedState& state_;
  runtime::Audio& audio_;
};

/// "Music": makes `track` the song clock.
class musik_1 final : public runtime::Object {
 public:
  explicit musik_1(core::SharedState& state) : state_(state) {}
  void on_update() override { state_.waktu = state_.track; }

 private:
  core::SharedState& state_;
};

}  // namespace player
