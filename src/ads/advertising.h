#pragma once

#include <string_view>

#include "runtime/extension.h"

namespace ads {

/// The key under which a report names its kind.
inline constexpr std::string_view type_key = "type";

/// The kinds of report.
namespace report {
inline constexpr std::string_view initialised = "initialised";
inline constexpr std::string_view banner_loaded = "banner_loaded";
inline constexpr std::string_view banner_load_failed = "banner_load_failed";
inline constexpr std::string_view interstitial_loaded = "interstitial_loaded";
inline constexpr std::string_view interstitial_load_failed = "interstitial_load_failed";
inline constexpr std::string_view interstitial_fully_shown = "interstitial_fully_shown";
inline constexpr std::string_view interstitial_show_failed = "interstitial_show_failed";
inline constexpr std::string_view interstitial_dismissed = "interstitial_dismissed";
inline constexpr std::string_view rewarded_video_loaded = "rewarded_video_loaded";
inline constexpr std::string_view rewarded_video_load_failed = "rewarded_video_load_failed";
inline constexpr std::string_view rewarded_video_show_failed = "rewarded_video_show_failed";
inline constexpr std::string_view rewarded_video_dismissed = "rewarded_video_dismissed";
}  // namespace report

/// All that the app asks of an advertising network. Its state outlives the rooms, and the outcome
/// of a request comes as a report in a later frame.
class Advertising : public runtime::Extension {
 public:
  virtual void initialise() = 0;
  virtual void set_banner_unit(std::string_view unit) = 0;
  virtual void set_interstitial_unit(std::string_view unit) = 0;
  virtual void set_rewarded_video_unit(std::string_view unit) = 0;

  virtual void create_banner(int size_code, bool at_bottom) = 0;
  virtual void hide_banner() = 0;

  virtual void load_interstitial() = 0;
  virtual bool is_interstitial_loaded() = 0;
  /// Uses the loaded interstitial up.
  virtual void show_interstitial() = 0;

  virtual void load_rewarded_video() = 0;
};

}  // namespace ads
