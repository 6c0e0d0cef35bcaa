#pragma once

#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/object.h"
#include "runtime/system.h"

namespace core {

/// The boot object: moves on to the next room and keeps a phone's screen awake.
class object90 final : public runtime::Object {
 public:
  explicit object90(runtime::System& system) : system_(system) {}
  void on_create() override;

 private:
  runtime::System& system_;
};

/// "Global": gives the shared state its defaults.
class obj_glbal final : public runtime::Object {
 public:
  obj_glbal(SharedState& state, SongBook& book, runtime::System& system)
      : state_(state), book_(book), system_(system) {}
  void on_create() override;

 private:
  SharedState& state_;
  SongBook& book_;
  runtime::System& system_;
};

/// The hook that runs each time the stage is paused. It does nothing.
inline void script0() {}

}  // namespace core
