#pragma once

#include "core/assets.h"
#include "core/rooms.h"
#include "core/shared_state.h"
#include "runtime/object.h"

namespace lyrics {

/// A picture that keeps its place on the screen while the view scrolls.
struct Scenery {
  const runtime::Sprite* sprite = nullptr;
  runtime::Point offset{};
  int layer = core::layer::backdrop;
};

inline constexpr Scenery draw_back{&core::image18};  ///< The menu's backdrop.
// The stage's five backdrops.
inline constexpr Scenery object82{&core::image19};
inline constexpr Scenery object95{&core::image20};
inline constexpr Scenery object96{&core::image21};
inline constexpr Scenery object97{&core::image22};
inline constexpr Scenery object98{&core::image23};
/// The stage's top decoration. The lyrics pass over it.
inline constexpr Scenery object72{&core::sprite4, {431, 38}, core::layer::highlight};

class Backdrop : public runtime::Object {
 public:
  explicit Backdrop(Scenery scenery) : scenery_(scenery) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  Scenery scenery_;
};

/// The band behind the sung row of an extra song ("version 2") or an online slot.
class background_versi2 final : public Backdrop {
 public:
  explicit background_versi2(const core::SharedState& state)
      : Backdrop({&core::sprite8, {0, 250}, core::layer::highlight}), state_(state) {}
  void on_create() override;

 private:
  const core::SharedState& state_;
};

/// Creates one of the stage's five backdrops, at random.
class back_ground final : public runtime::Object {
 public:
  void on_create() override;
};

}  // namespace lyrics
