#pragma once

#include "player/take_button.h"

namespace player {

/// The record button. Its look and behaviour are those of the state in which the stage started;
/// once a take exists it gives way to the playback controller.
class Obj_Record final : public TakeButton {
 public:
  using TakeButton::TakeButton;
  void on_create() override;
  void on_alarm(int /*alarm*/) override { restart(); }
  void on_key_pressed(runtime::Key key) override;
  void on_update() override;
  void on_draw(runtime::Canvas& canvas) override;
  void on_room_end() override { recorder_.stop_recording(); }

 private:
  bool shows_recording() const { return self().frame == 1; }
  void abort_take();

  bool take_started_ = false;
  bool first_update_ = true;
};

/// The label that says that a recording failed.
class obj_record_stop final : public runtime::Object {
 public:
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;
};

}  // namespace player
