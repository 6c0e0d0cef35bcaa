/*
 * Holds the app's state and passes frames on to the world.
 */
#include "app/app.h"

#include <utility>

#include "core/assets.h"

namespace app {

App::App(Devices devices, Settings settings, core::SongBook book)
    : devices_(devices),
      settings_(std::move(settings)),
      book_(std::move(book)),
      world_(core::interface_size, devices.screen, devices.typeface, devices.network,
             devices.advertising) {
  // The room set-ups capture this, so the start waits until all the members they use are built.
  world_.start(rooms());
}

void App::run_frame(runtime::Frame frame) { world_.step(std::move(frame)); }

void App::set_away(bool away) {
  devices_.recorder.set_suspended(away);
  devices_.audio.set_suspended(away);
}

}  // namespace app
