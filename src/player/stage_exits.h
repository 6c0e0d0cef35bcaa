#pragma once

#include "core/shared_state.h"
#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/recorder.h"

namespace player {

/// Notices the end of the song, and until then makes all sound follow the pause flag.
class obj_sound_stop final : public runtime::Object {
 public:
  obj_sound_stop(const core::SharedState& state, runtime::Audio& audio, runtime::Recorder& recorder)
      : state_(state), audio_(audio), recorder_(recorder) {}
  void on_update() override;

 private:
  bool song_is_over() const;

  const core::SharedState& state_;
  runtime::Audio& audio_;
  runtime::Recorder& recorder_;
};

/// "Back to the menu": goes there after a moment.
class kembali_kemenu final : public runtime::Object {
 public:
  void on_create() override;
  void on_alarm(int alarm) override;
};

/// "Back": starts the fade on the back key.
class obj_kembali final : public runtime::Object {
 public:
  explicit obj_kembali(runtime::Audio& audio) : audio_(audio) {}
  void on_key_released(runtime::Key key) override;

 private:
  runtime::Audio& audio_;
};

/// "Back, background": fades picture and sound out, then leaves for the return loading screen.
class obj_background_kembali final : public runtime::Object {
 public:
  explicit obj_background_kembali(runtime::Audio& audio)
      : audio_(audio), gain_before_(audio.master_gain()) {}
  void on_update() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  static constexpr int steps = 50;

  runtime::Audio& audio_;
  double gain_before_;
  // In whole steps, which add up exactly.
  int a = steps;  ///< The draw alpha.
  int b = steps;  ///< The share of the gain that is left.
};

}  // namespace player
