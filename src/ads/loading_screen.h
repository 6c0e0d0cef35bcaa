#pragma once

#include <cstddef>

#include "ads/advertising.h"
#include "core/rooms.h"
#include "runtime/object.h"

namespace ads {

struct Passage {
  int frames = 0;
  runtime::RoomId destination{};
  bool follows_fade = false;  ///< The draw alpha is then still near 0.
};

/// The loading screen before the stage.
inline constexpr Passage load_ads{300, core::room3};
/// The loading screen on the way back to the menu.
inline constexpr Passage load_ads2{100, core::room_menu, true};

/// Cycles a loading text, offers a loaded interstitial once, and moves on.
class LoadingScreen final : public runtime::Object {
 public:
  LoadingScreen(Passage passage, Advertising& advertising)
      : passage_(passage), advertising_(advertising) {}
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  Passage passage_;
  Advertising& advertising_;
  std::size_t text_ = 0;
};

}  // namespace ads
