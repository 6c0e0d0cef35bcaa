#pragma once

#include "core/shared_state.h"
#include "runtime/object.h"

namespace menu {

/// "Song button", of one of songs 1 to 30: selects it and leaves for the loading screen.
class tmb_lagu final : public runtime::Object {
 public:
  tmb_lagu(int song, core::SharedState& state) : song_(song), state_(state) {}
  void on_create() override;
  void on_touch_released() override;

 private:
  int song_;
  core::SharedState& state_;
};

/// What the room places: it turns into the button of the next song that has none.
class ButtonPlace final : public runtime::Object {
 public:
  explicit ButtonPlace(core::SharedState& state) : state_(state) {}
  void on_create() override;

 private:
  core::SharedState& state_;
};

/// The header above the buttons.
class object29 final : public runtime::Object {
 public:
  void on_create() override;
};

}  // namespace menu
