#pragma once

#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/object.h"

namespace menu {

/// "Draw titles": the numbered list of songs 1 to 25.
class obj_draw_judul final : public runtime::Object {
 public:
  explicit obj_draw_judul(const core::SongBook& book) : book_(book) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SongBook& book_;
};

/// The label of a row: a card with the title of its extra song or online slot.
class object28 final : public runtime::Object {
 public:
  object28(const core::SharedState& state, const core::SongBook& book)
      : state_(state), book_(book) {}
  void on_create() override;
  void on_outside_view() override { self().active = false; }
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::SharedState& state_;
  const core::SongBook& book_;
};

}  // namespace menu
