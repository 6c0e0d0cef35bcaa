#pragma once

#include "core/shared_state.h"
#include "runtime/object.h"

namespace player {

/// Counts `gerak`, and pauses or resumes on the K key.
class obj_pause final : public runtime::Object {
 public:
  explicit obj_pause(core::SharedState& state) : state_(state) {}
  void on_create() override { count_from_zero(); }
  void on_alarm(int alarm) override;
  void on_key_released(runtime::Key key) override;

  /// For each start of the song.
  void count_from_zero();
  void begin_second();

 private:
  core::SharedState& state_;
};

/// "Pause, yes": the tap area that pauses or resumes.
class pasu_ya final : public runtime::Object {
 public:
  explicit pasu_ya(core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_touch_released() override;
  void on_update() override { self().frame = state_.jalan ? 1 : 0; }

 private:
  core::SharedState& state_;
};

/// The pause indicator.
class obj_draw_pause final : public runtime::Object {
 public:
  static constexpr runtime::Point view_offset{750, 410};

  explicit obj_draw_pause(const core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SharedState& state_;
};

}  // namespace player
