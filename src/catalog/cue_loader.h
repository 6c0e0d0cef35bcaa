#pragma once

#include "core/shared_state.h"
#include "runtime/files.h"
#include "runtime/object.h"

namespace catalog {

/// The cue loader: reads the selected online slot's cue file into `algoritma`.
class obj_read2 final : public runtime::Object {
 public:
  obj_read2(core::SharedState& state, runtime::Files& files) : state_(state), files_(files) {}
  void on_create() override;

 private:
  void load_if_selected(int slot);

  core::SharedState& state_;
  runtime::Files& files_;
};

}  // namespace catalog
