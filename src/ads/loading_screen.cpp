/*
 * Runs three timers side by side on one object: alarms 0 to 2 cycle the text, one leaves the room
 * and one offers the interstitial. The offer is made once, and without a loaded interstitial it
 * passes silently.
 */
#include "ads/loading_screen.h"

#include <array>
#include <string_view>

#include "core/assets.h"

namespace ads {
namespace {

/// Alarms 0 to 2 each select their text and arm the next.
constexpr std::array<std::string_view, 3> texts{
    "Loading Interestial . ", "Loading Interestial . . ", "Loading Interestial . . . "};
constexpr int leave_alarm = 3;
constexpr int offer_alarm = 4;

constexpr int frames_per_text = 15;
constexpr int frames_to_offer = 30;
constexpr runtime::Point text_from_centre{0, 150};

}  // namespace

void LoadingScreen::on_create() {
  self().layer = core::layer::text;
  set_alarm(0, 1);
  set_alarm(leave_alarm, passage_.frames);
  // The room's Advertiser asks for an interstitial after 10 frames, which leaves 20 for it to
  // load. A passage must last longer than this for the offer to come at all.
  set_alarm(offer_alarm, frames_to_offer);
}

void LoadingScreen::on_alarm(int alarm) {
  if (alarm == leave_alarm) {
    world().go_to_room(passage_.destination);
  } else if (alarm == offer_alarm) {
    if (advertising_.is_interstitial_loaded()) {
      advertising_.show_interstitial();
    }
  } else {
    // The alarm's number is the text's index, so the other alarms must stay at 3 or above. Alarm 2
    // arms (2 + 1) % 3 = 0.
    text_ = static_cast<std::size_t>(alarm);
    set_alarm(static_cast<int>((text_ + 1) % texts.size()), frames_per_text);
  }
}

void LoadingScreen::on_draw(runtime::Canvas& canvas) {
  if (passage_.follows_fade) {
    canvas.alpha = 1;
  }
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.font = core::font5;
  canvas.colour = runtime::Colour::white;
  canvas.draw_text(world().room().size.centre() + text_from_centre, texts[text_]);
  canvas.horizontal = runtime::HorizontalAlignment::left;
}

}  // namespace ads
