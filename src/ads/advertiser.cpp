/*
 * Drives the advertising network for one room. Creation initialises the network, names its units
 * and arms one alarm; the reports that come back in later frames then decide what to load. An
 * initialised report starts the first loads, and a failed or dismissed show asks for the next
 * advertisement of the same kind.
 */
#include "ads/advertiser.h"

#include <nlohmann/json.hpp>

namespace ads {
namespace {

constexpr int action_alarm = 0;
constexpr int frames_to_action = 10;
constexpr int banner_size_code = 5;

Units units_for(runtime::PlatformType platform, const UnitSettings& settings) {
  switch (platform) {
    case runtime::PlatformType::android:
      return settings.android;
    case runtime::PlatformType::ios:
      return settings.ios;
    case runtime::PlatformType::desktop:
      break;
  }
  // Desktop ends here with empty strings, for which HouseAds leaves the unit out of its reports.
  return {};
}

}  // namespace

void Advertiser::on_create() {
  const Units units = units_for(system_.platform_type(), units_);
  advertising_.initialise();
  advertising_.set_banner_unit(units.BANNER_ID);
  advertising_.set_interstitial_unit(units.INTERSTITIAL_ID);
  advertising_.set_rewarded_video_unit(units.REWANTED_ID);
  set_alarm(action_alarm, frames_to_action);
}

// A failed load is only logged. Retrying it here could repeat the failure with every report that
// comes back.
void Advertiser::on_report(const runtime::Report& record) {
  const auto entry = record.find(type_key);
  if (entry == record.end()) {
    return;
  }
  // By default dump throws on invalid UTF-8; replace lets a malformed report still be logged.
  log_.write("Iklan: " +
             nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));

  const std::string& type = entry->second;
  if (type == report::initialised) {
    advertising_.load_interstitial();
    advertising_.load_rewarded_video();
  } else if (type == report::interstitial_show_failed || type == report::interstitial_dismissed) {
    advertising_.load_interstitial();
  } else if (type == report::rewarded_video_show_failed ||
             type == report::rewarded_video_dismissed) {
    advertising_.load_rewarded_video();
  }
}

void Advertiser::on_alarm(int /*alarm*/) {
  if (action_.creates_banner) {
    advertising_.create_banner(banner_size_code, true);
  }
  if (action_.shows_interstitial) {
    advertising_.show_interstitial();
  } else {
    advertising_.load_interstitial();
  }
}

}  // namespace ads
