#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ads/house_ads.h"
#include "app/app.h"
#include "core/assets.h"
#include "core/rooms.h"
#include "platform/network/http_network.h"
#include "platform/sound/mixer.h"
#include "platform/sound/voice_recorder.h"
#include "platform/storage/data_folder.h"
#include "platform/truetype_face.h"
#include "support/fake_clock.h"
#include "support/fake_microphone.h"
#include "support/fake_screen.h"
#include "support/local_host.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace support {

class FakeSystem final : public runtime::System {
 public:
  runtime::PlatformType platform = runtime::PlatformType::desktop;
  bool power_saving = true;

  runtime::PlatformType platform_type() const override { return platform; }
  void set_power_saving(bool on) override { power_saving = on; }
  std::uint32_t random_seed() override { return ++seed_; }

 private:
  std::uint32_t seed_ = 0;
};

/// Real downloads behind a switch. Their answers reach the app only when the test lets them, so
/// that a run does not depend on how fast the machine is.
class SwitchedNetwork final : public runtime::Network {
 public:
  SwitchedNetwork(const std::filesystem::path& folder, runtime::Log& log)
      : real_({.folder = folder, .host_url = ""}, log) {}

  bool connected = false;
  runtime::DownloadId latest_download{};

  /// Gives the app an answer that no host sent.
  void pretend(const runtime::DownloadAnswer& answer) { collected_.push_back(answer); }
  /// Lets answers through until no transfer runs.
  void finish_transfers();
  /// Lets answers through until one says that at least this many bytes of a file have come.
  void wait_for_progress(std::int64_t bytes);

  bool is_connected() override { return connected; }
  runtime::DownloadId download(std::string_view url, std::string_view file_name,
                               runtime::Payload payload) override;
  std::vector<runtime::DownloadAnswer> take_answers() override;

 private:
  void collect_until(const std::function<bool()>& done);

  platform::HttpNetwork real_;
  std::vector<runtime::DownloadAnswer> collected_;
  int running_ = 0;
};

/// The whole app on real files, a real host and the real mixer, stepped by the test. It starts
/// offline. Change the devices or the songs first, then launch it.
class Phone {
 public:
  Phone();

  /// Starts the app, or starts it anew on the same files, and runs the menu's first frame.
  void launch();

  /// Lets that much sound pass before each frame.
  void step(int frames = 1, runtime::Duration duration = runtime::nominal_frame);
  /// The number of frames that ran, or none if the limit came first.
  std::optional<int> step_until(const std::function<bool()>& done, int limit = 1000);
  std::optional<int> step_until_room(runtime::RoomId id, int limit = 1000);

  // Input. Each runs the frames that it needs; the last of them is the one in which it acts.
  void tap(runtime::Point point);
  void drag(double from_y, double to_y);
  void press(runtime::Key key);
  void press_and_release(runtime::Key key);
  void go_away_and_return(runtime::Duration away = std::chrono::seconds(5));

  // The menu.
  /// Drags the list until that place of the room is near the middle, and returns its screen y.
  double scroll_to(double room_y);
  void tap_song_button(int song);
  void tap_row(double row_y);
  /// Goes online and runs until the host's catalog has been read.
  void fetch_catalog();
  /// Ends the running transfers and runs the frame that hears of it.
  void finish_downloads();

  /// Skips the loading screen. The next frame is the stage's first.
  void enter_stage();
  void enter_stage_with(int song);
  /// Replaces the app's rooms with one of the test's own.
  void lay_out_room(std::function<void()> start);

  runtime::World& world() { return app->world(); }
  core::SharedState& state() { return app->state(); }
  runtime::RoomId room() { return world().room().id; }
  /// Replaces a file of the data folder, as a download does.
  void put_file(const std::string& name, std::string_view bytes);

  TemporaryFolder folder;
  MemoryLog log;
  LocalHost host;
  core::SongBook book;
  FakeClock clock;
  FakeScreen screen;
  FakeSystem system;
  FakeMicrophone microphone;
  std::unique_ptr<platform::TrueTypeFace> face;
  std::unique_ptr<platform::Mixer> mixer;
  platform::VoiceRecorder recorder;
  platform::DataFolder files;
  SwitchedNetwork network;
  ads::HouseAds advertising;
  runtime::InputQueue input;
  std::span<const float> heard;  ///< What the speaker played before the latest frame.
  std::function<void()> after_frame = [] {};
  std::optional<app::App> app;

 private:
  void run_frame(runtime::Duration duration, bool after_being_away);
};

/// A file of the built host folder.
std::string host_file(const std::string& name);

/// An INI file whose section "global" has these lines.
std::string global_section(const std::vector<std::string>& lines);

}  // namespace support
