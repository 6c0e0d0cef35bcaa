#pragma once

#include "core/numbered.h"
#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/object.h"

namespace cues {

/// What the stage's view follows down the sheet. Its three forms differ in their cue tables.
class Scroller : public runtime::Object {
 public:
  Scroller(const core::SharedState& state, const core::SongBook& book)
      : state_(state), book_(book) {}
  void on_create() override;

 protected:
  /// Moves down if the cue's time has come and its latch is still open.
  void fire_if_due(const core::song_cue& cue);
  void run_table_if_selected(int song);

  const core::SharedState& state_;
  const core::SongBook& book_;

 private:
  core::Numbered<bool, 1, core::latch_count> a;  ///< The latches: true once fired.
};

/// "Move, version 1": the form of songs 1 to 25, which hands over to the other two.
class obj_gerakv1 final : public Scroller {
 public:
  using Scroller::Scroller;
  void on_update() override;
};

/// The form of the extra songs.
class obj_gerakv2 final : public Scroller {
 public:
  using Scroller::Scroller;
  void on_update() override;
};

/// The form of the online slots, which the down key also moves.
class obj_gerakv3 final : public Scroller {
 public:
  using Scroller::Scroller;
  void on_key_pressed(runtime::Key key) override;
  void on_update() override;
};

}  // namespace cues
