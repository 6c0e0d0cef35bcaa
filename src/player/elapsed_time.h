#pragma once

#include "core/shared_state.h"
#include "runtime/object.h"

namespace player {

/// The elapsed-time display: unpaused minutes and seconds since the stage started.
class object76 final : public runtime::Object {
 public:
  explicit object76(const core::SharedState& state) : state_(state) {}
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SharedState& state_;
  int minute = 0;
  int seconds = 0;
};

}  // namespace player
