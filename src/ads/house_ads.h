#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ads/advertising.h"

namespace ads {

/// Advertising without a network: a banner and a round of cards about the app itself.
class HouseAds : public Advertising {
 public:
  void initialise() override;
  // Our own banner and cards need no unit.
  void set_banner_unit(std::string_view unit) override { banner_unit_ = unit; }
  void set_interstitial_unit(std::string_view unit) override { interstitial_unit_ = unit; }
  void set_rewarded_video_unit(std::string_view unit) override { rewarded_video_unit_ = unit; }
  /// There is one banner, which fits the menu's bottom bar, whatever is asked for.
  void create_banner(int size_code, bool at_bottom) override;
  void hide_banner() override { banner_shows_ = false; }
  void load_interstitial() override;
  bool is_interstitial_loaded() override { return interstitial_loaded_; }
  void show_interstitial() override;
  void load_rewarded_video() override;

  std::vector<runtime::Report> begin_frame() override;
  bool takes(const runtime::FrameInput& input) override;
  void draw(runtime::Canvas& canvas) override;

 private:
  void send(std::string_view type, const std::string& unit);
  void dismiss_interstitial();

  std::vector<runtime::Report> reports_;
  std::string banner_unit_;
  std::string interstitial_unit_;
  std::string rewarded_video_unit_;
  bool initialised_ = false;
  bool banner_shows_ = false;
  bool interstitial_loaded_ = false;
  int interstitial_frames_left_ = 0;  ///< Above 0 while one shows.
  std::size_t card_ = 0;              ///< The one that shows, or will next.
};

}  // namespace ads
