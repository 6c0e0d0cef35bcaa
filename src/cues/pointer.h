#pragma once

#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/object.h"

namespace cues {

/// The pointer that hops from word to word on the sheets of songs 1 to 25.
class object100 final : public runtime::Object {
 public:
  object100(const core::SharedState& state, const core::SongBook& book)
      : state_(state), book_(book) {}
  void on_create() override;
  void on_update() override;

 private:
  const core::SharedState& state_;
  const core::SongBook& book_;
};

}  // namespace cues
