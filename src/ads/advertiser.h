#pragma once

#include <string>

#include "ads/advertising.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/system.h"

namespace ads {

struct Units {
  std::string BANNER_ID;
  std::string INTERSTITIAL_ID;
  std::string REWANTED_ID;  ///< The rewarded video's.
};

/// Other platforms pass empty units.
struct UnitSettings {
  Units android;
  Units ios;
};

/// What an advertising object does 10 frames after its creation.
struct DelayedAction {
  bool creates_banner = false;
  bool shows_interstitial = false;  ///< Otherwise it loads one.
};

/// "Advertisement": creates the banner and shows an interstitial. No shipped room places it.
inline constexpr DelayedAction Obj_Iklan{.creates_banner = true, .shows_interstitial = true};
/// The menu's: creates the banner and loads an interstitial.
inline constexpr DelayedAction Obj_Iklanmenu{.creates_banner = true};
/// The loading screens': only loads an interstitial.
inline constexpr DelayedAction Obj_Iklan147{};

/// An advertising object: sets the network up, logs its reports and keeps advertisements loaded.
class Advertiser final : public runtime::Object {
 public:
  Advertiser(DelayedAction action, Advertising& advertising, const UnitSettings& units,
             const runtime::System& system, runtime::Log& log)
      : action_(action), advertising_(advertising), units_(units), system_(system), log_(log) {}
  void on_create() override;
  void on_report(const runtime::Report& record) override;
  void on_alarm(int alarm) override;

 private:
  DelayedAction action_;
  Advertising& advertising_;
  const UnitSettings& units_;
  const runtime::System& system_;
  runtime::Log& log_;
};

}  // namespace ads
