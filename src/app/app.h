#pragma once

#include <vector>

#include "app/devices.h"
#include "app/settings.h"
#include "core/shared_state.h"
#include "core/song.h"
#include "runtime/frame_loop.h"
#include "runtime/world.h"

namespace app {

/// The whole app, which stands in the menu once it is constructed.
class App final : public runtime::FrameRunner {
 public:
  App(Devices devices, Settings settings, core::SongBook book);

  void run_frame(runtime::Frame frame) override;
  void set_away(bool away) override;

  runtime::World& world() { return world_; }
  core::SharedState& state() { return state_; }

 private:
  // The room data, in rooms.cpp.
  std::vector<runtime::Room> rooms();
  void start_first_room();
  void start_menu();
  void start_loading_room();
  void start_stage();
  void start_return_room();
  void place_song_list();
  void place_advertiser(ads::DelayedAction action);

  Devices devices_;
  Settings settings_;
  core::SongBook book_;
  core::SharedState state_;
  runtime::World world_;
};

}  // namespace app
