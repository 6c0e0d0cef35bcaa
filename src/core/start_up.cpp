/*
 * Start-up objects: one leaves the first room, the other resets the shared state and seeds the
 * random numbers.
 */
#include "core/start_up.h"

#include "runtime/world.h"

namespace core {

void object90::on_create() {
  world().go_to_next_room();
  if (system_.platform_type() != runtime::PlatformType::desktop) {
    system_.set_power_saving(false);
  }
}

void obj_glbal::on_create() {
  // Assigning through the base type leaves SharedState's own fields, such as jalan, untouched.
  static_cast<SharedDefaults&>(state_) = SharedDefaults();
  for (int number = 1; number <= last_menu_song; ++number) {
    book_.sound_assets[number].start_position = 0;
  }
  world().seed_random(system_.random_seed());
}

}  // namespace core
