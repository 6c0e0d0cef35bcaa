/*
 * Checks what a launch leaves behind, and that returning to the menu resets the shared state, the
 * sound and the canvas after a visit to the stage has changed them.
 */
#include <gmock/gmock.h>

#include "support/phone.h"

namespace core {
namespace {

using runtime::PlatformType;

TEST(StartUp, BootsIntoTheMenuAndKeepsOnlyAPhoneAwake) {
  for (const auto platform : {PlatformType::desktop, PlatformType::android, PlatformType::ios}) {
    // A new phone each time, because the platform has to be set before the launch.
    support::Phone phone;
    phone.system.platform = platform;
    phone.launch();
    EXPECT_EQ(phone.room(), room_menu);
    EXPECT_EQ(phone.system.power_saving, platform == PlatformType::desktop);
  }
}

TEST(StartUp, EveryEntryToTheMenuFindsTheDefaults) {
  support::Phone phone;
  phone.launch();
  phone.enter_stage_with(31);
  phone.step(40);
  SharedState& state = phone.state();
  // These values differ from the defaults, so a reset that is skipped shows up below.
  state.ol[200] = state.versi3 = state.hapustmblrecord = state.posisi = state.jalan = true;
  state.bisadownload99 = 1;
  state.algoritma[1] = 9;
  phone.mixer->set_master_gain(0.2);
  phone.world().canvas().alpha = 0.2;

  phone.world().go_to_room(room_menu);
  phone.step();
  EXPECT_FALSE(state.v[31] || state.ol[200] || state.versi2 || state.versi3);
  EXPECT_FALSE(state.hapustmblrecord || state.posisi || state.jalan || state.lagu[31]);
  EXPECT_EQ(state.bisadownload99, 0);
  EXPECT_EQ(state.waktu, 0);
  EXPECT_EQ(state.gerak, 0);
  EXPECT_EQ(state.algoritma[1], 5.1);
  EXPECT_EQ(state.algoritma[2], 500);
  EXPECT_EQ(phone.mixer->playing_count(), 0);
  EXPECT_EQ(phone.mixer->master_gain(), 1);
  EXPECT_EQ(phone.world().canvas().alpha, 1);
}

}  // namespace
}  // namespace core
