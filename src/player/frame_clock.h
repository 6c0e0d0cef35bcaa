#pragma once

#include "core/shared_state.h"
#include "runtime/object.h"

namespace player {

// A song clock that follows the frames rather than the audio, for songs whose sound instance is
// not known. It runs on through the pause. The shipped stage uses track_clock.h instead.

/// The frame-time clock: moves right by 2 units a nominal frame, however long frames take.
class object46 final : public runtime::Object {
 public:
  void on_create() override { keep_pace(); }
  void on_update() override;

 private:
  void keep_pace();
};

/// Turns the position of `object46` into `waktu`.
class FrameClockReader : public runtime::Object {
 public:
  void on_update() override;

 protected:
  FrameClockReader(core::SharedState& state, double seconds_per_unit)
      : state_(state), seconds_per_unit_(seconds_per_unit) {}

  core::SharedState& state_;

 private:
  double seconds_per_unit_;
};

class sound_track final : public FrameClockReader {
 public:
  explicit sound_track(core::SharedState& state) : FrameClockReader(state, 0.0167) {}
};

/// The finer reader, which also draws the debug overlay.
class obj_lag final : public FrameClockReader {
 public:
  explicit obj_lag(core::SharedState& state) : FrameClockReader(state, 0.01667) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;
};

/// The debug overlay's counter: moves right by 1 for each second that ends unpaused.
class object93 final : public runtime::Object {
 public:
  explicit object93(const core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  const core::SharedState& state_;
};

}  // namespace player
