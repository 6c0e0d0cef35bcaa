/*
 * Steps through the loading screens and checks their text, the card that covers them, the room
 * they lead to and the banner around them. run_through() does this frame by frame and returns the
 * card's art, so that two passes can be compared. The other two tests cover an interstitial that
 * loads too late, and the ways to close a card without the tap or key reaching the stage beneath.
 */
#include "ads/loading_screen.h"

#include <gmock/gmock.h>

#include "player/stage_exits.h"
#include "support/phone.h"

namespace ads {
namespace {

using testing::ElementsAre;

class LoadingScreens : public testing::Test, public support::Phone {
 protected:
  // The last picture drawn lies on top, so a card counts only if nothing was drawn after it. The
  // empty check comes first because back() needs an element.
  std::optional<support::FakeScreen::Picture> card() {
    const bool on_top = !screen.pictures.empty() && screen.pictures.back().art.starts_with("card");
    return on_top ? std::optional(screen.pictures.back()) : std::nullopt;
  }

  /// Checks every frame of the room, and returns the card that it showed.
  std::string_view run_through(int frames, runtime::RoomId destination) {
    const std::string texts[] = {"Loading Interestial . ", "Loading Interestial . . ",
                                 "Loading Interestial . . . "};
    const runtime::RoomId here = room();
    std::string_view shown;
    for (int frame = 1; frame <= frames; ++frame) {
      SCOPED_TRACE(frame);
      // World::step() changes the room last, so the old room is still current before each step and
      // the destination appears only after the final one.
      EXPECT_EQ(room(), here);
      step();
      // The text changes every 15 frames and starts over after three: frames 1 to 15 give index 0,
      // frame 16 gives 15 / 15 = 1, and frame 46 gives 45 / 15 % 3 = 0.
      EXPECT_THAT(screen.texts(core::font5), ElementsAre(texts[(frame - 1) / 15 % 3]));
      EXPECT_EQ(screen.rows.front().alpha, 1);
      const auto interstitial = card();
      // The card is up for 60 frames, from the 30th to the 89th.
      EXPECT_EQ(interstitial.has_value(), frame >= 30 && frame < 90);
      if (interstitial) {
        EXPECT_EQ(interstitial->alpha, 1);
        shown = interstitial->art;
      }
    }
    EXPECT_EQ(room(), destination);
    return shown;
  }

  bool banner_shows() { return screen.picture(core::banner).has_value(); }
};

TEST_F(LoadingScreens, LeadToTheStageAndBackWithAFreshCardAndTheBannerOnlyOffStage) {
  launch();
  EXPECT_EQ(step_until([&] { return banner_shows(); }), 9);
  EXPECT_GE(screen.picture(core::banner)->area.y, screen.picture(core::sprite15)->area.y);
  tap_song_button(1);
  const auto first_card = run_through(300, core::room3);
  // The step that entered the stage had drawn the loading screen before it changed the room, so
  // the stage needs a frame of its own before its pictures can be judged.
  step();
  EXPECT_FALSE(banner_shows());

  press_and_release(runtime::key::back);
  step_until_room(core::room_load_ads5);
  EXPECT_NE(run_through(100, core::room_menu), first_card);
  EXPECT_EQ(step_until([&] { return banner_shows(); }), 10);
}

TEST_F(LoadingScreens, OfferOnlyWhatIsLoadedInTheirThirtiethFrame) {
  launch();
  HouseAds late;
  late.initialise();
  lay_out_room([&] { world().create<LoadingScreen>({}, load_ads2, late); });
  step(30);
  // Loaded after the 30th frame has passed, the interstitial must stay unused: still loaded at
  // frame 99, with no show attempted.
  late.load_interstitial();
  step(69);
  EXPECT_TRUE(late.is_interstitial_loaded());
  EXPECT_EQ(late.begin_frame().size(), 2);  // No failed show beside the two requests above.
}

TEST_F(LoadingScreens, ATapOrTheBackKeyClosesTheCardAndReachesNothingElse) {
  launch();
  enter_stage_with(1);
  const std::vector<std::function<void()>> ways{[&] { tap({794, 350}); }, [&] { tap({794, 452}); },
                                                [&] { press_and_release(runtime::key::back); }};
  for (const auto& close : ways) {
    // A show uses up what was loaded, so each way of closing needs a fresh load.
    advertising.load_interstitial();
    advertising.show_interstitial();
    step();
    ASSERT_TRUE(card());
    close();
    EXPECT_FALSE(card());
    // Gives a tap or key that slipped through the card two frames to take effect before the state
    // is checked.
    step(2);
    EXPECT_FALSE(state().jalan || state().bisarecord);
    EXPECT_FALSE(world().exists<player::obj_background_kembali>());
  }
}

}  // namespace
}  // namespace ads
