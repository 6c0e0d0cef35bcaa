/*
 * Checks which calls an advertiser makes on its provider, at creation, frame by frame and in
 * answer to reports, and then which reports the real HouseAds sends back. Requested stands in for
 * the provider by overriding its request methods to write into one list, so nothing is loaded or
 * shown. Taking the list also empties it, which lets each expectation cover just the calls since
 * the one before. The last test needs no phone: it calls HouseAds directly and reads its reports
 * through begin_frame().
 */
#include "ads/advertiser.h"

#include <gmock/gmock.h>

#include "support/phone.h"

namespace ads {
namespace {

using runtime::PlatformType;
using testing::ElementsAre;
using testing::IsEmpty;
using Requests = std::vector<std::string>;

/// Notes what it is asked, and answers nothing.
class Requested final : public HouseAds {
 public:
  // The exchange leaves an empty list behind, so a call is handed out once and can't turn up in a
  // later expectation.
  Requests take() { return std::exchange(requests_, {}); }

  void initialise() override { note("initialise"); }
  void set_banner_unit(std::string_view unit) override { note("banner:", unit); }
  void set_interstitial_unit(std::string_view unit) override { note("interstitial:", unit); }
  void set_rewarded_video_unit(std::string_view unit) override { note("video:", unit); }
  void create_banner(int size_code, bool at_bottom) override {
    // Size and position go into one entry: create_banner(5, true) is noted as "create banner 5
    // true".
    note("create banner " + std::to_string(size_code), at_bottom ? " true" : " false");
  }
  void load_interstitial() override { note("load"); }
  void show_interstitial() override { note("show"); }
  void load_rewarded_video() override { note("load video"); }

 private:
  void note(const std::string& request, std::string_view argument = "") {
    requests_.push_back(request + std::string(argument));
  }

  Requests requests_;
};

class Advertisers : public testing::Test, public support::Phone {
 protected:
  // Launches anew at each call, so one test can place several objects in turn. World::create runs
  // the object's own create at once, so the set-up requests are already noted when this returns.
  Advertiser& place(DelayedAction action) {
    launch();
    lay_out_room([] {});
    return world().create<Advertiser>({}, action, requested, units, system, log);
  }

  Requested requested;
  // Android's units come before those of iOS, each in the order banner, interstitial, rewarded
  // video.
  UnitSettings units{{"a1", "a2", ""}, {"i1", "i2", "i3"}};
};

TEST_F(Advertisers, SetUpAtOnceAndActInTheirTenthFrame) {
  const struct {
    DelayedAction object;
    PlatformType platform;
    Requests set_up;
    Requests tenth_frame;
  } cases[] = {
      {Obj_Iklan,
       PlatformType::android,
       {"initialise", "banner:a1", "interstitial:a2", "video:"},
       {"create banner 5 true", "show"}},
      {Obj_Iklanmenu,
       PlatformType::ios,
       {"initialise", "banner:i1", "interstitial:i2", "video:i3"},
       {"create banner 5 true", "load"}},
      {Obj_Iklan147,
       PlatformType::desktop,
       {"initialise", "banner:", "interstitial:", "video:"},
       {"load"}},
  };
  for (const auto& [object, platform, set_up, tenth_frame] : cases) {
    // The platform has to be set before place(), as the units are chosen while the object is
    // created.
    system.platform = platform;
    place(object);
    EXPECT_EQ(requested.take(), set_up);
    // Running to frame 40 shows that the action happens once: a timer that repeated every ten
    // frames would be caught at frame 20.
    for (int frame = 1; frame <= 40; ++frame) {
      step();
      EXPECT_EQ(requested.take(), frame == 10 ? tenth_frame : Requests{}) << frame;
    }
  }
}

TEST_F(Advertisers, LogEveryTypedReportAndKeepAdvertisementsLoaded) {
  Advertiser& advertiser = place(Obj_Iklan147);
  // Drops the requests and log lines of the set-up, which would otherwise be counted with the
  // first report.
  requested.take();
  log.take();
  const std::pair<std::string_view, Requests> reactions[] = {
      {report::initialised, {"load", "load video"}},
      {report::banner_loaded, {}},
      {report::banner_load_failed, {}},
      {report::interstitial_loaded, {}},
      {report::interstitial_load_failed, {}},
      {report::interstitial_fully_shown, {}},
      {report::interstitial_show_failed, {"load"}},
      {report::interstitial_dismissed, {"load"}},
      {report::rewarded_video_loaded, {}},
      {report::rewarded_video_load_failed, {}},
      {report::rewarded_video_show_failed, {"load video"}},
      {report::rewarded_video_dismissed, {"load video"}},
      {"Initialised", {}},
      {"", {}},
  };
  for (const auto& [type, requests] : reactions) {
    // The second value holds a quote, a newline and a byte that is not valid UTF-8. The log must
    // show the first two escaped and U+FFFD in place of the third.
    advertiser.on_report({{"type", std::string(type)}, {"why", "\"\n\xFF"}});
    EXPECT_EQ(requested.take(), requests) << type;
    EXPECT_THAT(log.take(), ElementsAre(R"(Iklan: {"type":")" + std::string(type) +
                                        R"(","why":"\"\n)" + "\uFFFD\"}"));
  }
  // A report without a type is neither acted on nor logged.
  advertiser.on_report({{"kind", "initialised"}});
  EXPECT_THAT(requested.take(), IsEmpty());
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST(HouseAds, ReportWhatTheirStateAllows) {
  HouseAds house;
  const auto reports = [&] {
    std::vector<std::string> types;
    for (const runtime::Report& sent : house.begin_frame()) {
      types.push_back(sent.at("type"));
    }
    return types;
  };
  // Before initialise() both requests fail, and the failures are reported in the order of the
  // calls.
  house.load_interstitial();
  house.create_banner(5, true);
  EXPECT_THAT(reports(), ElementsAre(report::interstitial_load_failed, report::banner_load_failed));

  house.initialise();
  // The video is asked for twice, before and after its unit is set, so one failure and one success
  // are expected.
  house.load_rewarded_video();
  house.set_rewarded_video_unit("unit");
  house.load_rewarded_video();
  EXPECT_THAT(reports(), ElementsAre(report::initialised, report::rewarded_video_load_failed,
                                     report::rewarded_video_loaded));

  house.load_interstitial();
  // One load serves one show, so the second show has to fail.
  house.show_interstitial();
  house.show_interstitial();
  EXPECT_THAT(reports(), ElementsAre(report::interstitial_loaded, report::interstitial_fully_shown,
                                     report::interstitial_show_failed));
}

}  // namespace
}  // namespace ads
