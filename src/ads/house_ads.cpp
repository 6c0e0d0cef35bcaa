/*
 * Answers the advertising requests with a banner and cards of its own. A request changes a few
 * flags and queues a report through send, and begin_frame hands the queue over, so the asker hears
 * the outcome later. While interstitial_frames_left_ is above 0 a card is drawn in place of the
 * banner and takes the input. Both ways to end it, the countdown and a release, go through
 * dismiss_interstitial.
 */
#include "ads/house_ads.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/assets.h"
#include "runtime/frame_loop.h"

namespace ads {
namespace {

// Short enough to be gone before either loading screen ends.
constexpr int interstitial_frames = 2 * runtime::frames_per_second;

struct Card {
  const runtime::Sprite* art;
  std::string_view heading;
  std::string_view text;
};

// Shown in this order, round and round. The index wraps at cards.size(), so a further card needs
// no other change.
constexpr std::array cards{
    Card{&core::card_record, "Rekam suaramu!",
         "Ketuk mikrofon di pojok panggung,#bernyanyilah, lalu ketuk sekali lagi#"
         "untuk mendengar hasilnya."},
    Card{&core::card_more_songs, "Masih banyak lagu!",
         "Geser daftar lagu sampai ke bawah,#lalu ketuk tanda panah#untuk mengunduh lagu baru."},
    Card{&core::card_sync, "Atur sampai pas!",
         "Saat memutar rekaman, Volume#mengatur kerasnya musik dan#"
         "Syncrone menggeser waktunya."},
};

constexpr runtime::Point heading_position{400, 160};
constexpr runtime::Point card_text_position{400, 228};
constexpr double card_line_separation = 36;

constexpr std::string_view banner_text = "Masih banyak lagu gratis di bagian bawah daftar!";
constexpr runtime::Point banner_position{145, 453};
constexpr runtime::Point banner_text_position{450, 464};

}  // namespace

void HouseAds::initialise() {
  initialised_ = true;
  send(report::initialised, {});
}

// Asking before initialise() reports a failure and leaves no banner showing.
void HouseAds::create_banner(int /*size_code*/, bool /*at_bottom*/) {
  banner_shows_ = initialised_;
  send(banner_shows_ ? report::banner_loaded : report::banner_load_failed, banner_unit_);
}

// Loading again while one is loaded keeps it and merely sends another report.
void HouseAds::load_interstitial() {
  interstitial_loaded_ = initialised_;
  send(interstitial_loaded_ ? report::interstitial_loaded : report::interstitial_load_failed,
       interstitial_unit_);
}

// The exchange uses the loaded interstitial up, so a second show without a load in between fails.
// The fully shown report is queued as the card appears, the dismissal when it goes.
void HouseAds::show_interstitial() {
  if (std::exchange(interstitial_loaded_, false)) {
    interstitial_frames_left_ = interstitial_frames;
    send(report::interstitial_fully_shown, interstitial_unit_);
  } else {
    send(report::interstitial_show_failed, interstitial_unit_);
  }
}

// An empty unit fails the load, as on desktop and with the empty REWANTED_ID of the Android
// settings.
void HouseAds::load_rewarded_video() {
  const bool loaded = initialised_ && !rewarded_video_unit_.empty();
  send(loaded ? report::rewarded_video_loaded : report::rewarded_video_load_failed,
       rewarded_video_unit_);
}

// Counts the card down, one step a call. From 3 the calls give 2, then 1, then the dismissal. That
// comes before the queue is handed over, so its report is in the same batch.
std::vector<runtime::Report> HouseAds::begin_frame() {
  if (interstitial_frames_left_ == 1) {
    dismiss_interstitial();
  } else if (interstitial_frames_left_ > 1) {
    --interstitial_frames_left_;
  }
  // Leaves an empty queue behind, so requests made while these reports are handled fill the next
  // batch.
  return std::exchange(reports_, {});
}

// Also true for the input that closes the card, although nothing shows any more by the time it
// returns.
bool HouseAds::takes(const runtime::FrameInput& input) {
  if (interstitial_frames_left_ == 0) {
    return false;
  }
  // Closing on the release leaves nothing of the tap or key for the room.
  const auto& keys = input.released_keys;
  if (input.touch.released || std::count(keys.begin(), keys.end(), runtime::key::back) > 0) {
    dismiss_interstitial();
  }
  return true;
}

// The banner's flag is untouched while a card shows, so the banner comes back by itself
// afterwards.
void HouseAds::draw(runtime::Canvas& canvas) {
  if (interstitial_frames_left_ > 0) {
    const Card& card = cards[card_];
    canvas.draw_sprite(*card.art, 0, {});
    canvas.horizontal = runtime::HorizontalAlignment::left;
    canvas.font = core::font0;
    canvas.draw_text(heading_position, card.heading);
    canvas.font = core::font1;
    canvas.draw_text(card_text_position, card.text, {card_line_separation, std::nullopt});
  } else if (banner_shows_) {
    canvas.draw_sprite(core::banner, 0, banner_position);
    canvas.horizontal = runtime::HorizontalAlignment::centre;
    canvas.font = core::font4;
    canvas.draw_text(banner_text_position, banner_text);
  }
}

void HouseAds::send(std::string_view type, const std::string& unit) {
  runtime::Report& report = reports_.emplace_back();
  report.emplace(type_key, type);
  if (!unit.empty()) {
    report.emplace("unit", unit);
  }
}

// The index moves on here and not in show_interstitial, so draw keeps to one card for the whole
// show. After the last of three, (2 + 1) % 3 gives 0, the first again.
void HouseAds::dismiss_interstitial() {
  interstitial_frames_left_ = 0;
  card_ = (card_ + 1) % cards.size();
  send(report::interstitial_dismissed, interstitial_unit_);
}

}  // namespace ads
