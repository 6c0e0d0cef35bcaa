/*
 * Builds the devices, hands them to the app and runs the frame loop. Steps that can fail come
 * first, and run returns the first failure, which main logs and turns into the exit status. The
 * locals in run are declared in order of need, so the app is destroyed before the devices it
 * refers to.
 */
#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ads/house_ads.h"
#include "app/app.h"
#include "core/assets.h"
#include "platform/network/http_network.h"
#include "platform/sound/microphone.h"
#include "platform/sound/mixer.h"
#include "platform/sound/voice_recorder.h"
#include "platform/stderr_log.h"
#include "platform/storage/data_folder.h"
#include "platform/truetype_face.h"
#include "platform/window/sdl_window.h"

namespace {

/// Runs the app until its window is closed, unless it cannot start.
std::optional<runtime::Failure> run(runtime::Log& log) {
  const auto content = platform::program_folder() / "content";
  auto book = core::load_song_book(content);
  if (!book) {
    return book.failure();
  }
  auto face = platform::TrueTypeFace::open(content / "font.ttf");
  if (!face) {
    return face.failure();
  }
  // Comes after the content checks, so missing content ends the start before a data folder is
  // prepared or a window opens.
  auto data_folder = platform::prepare_data_folder();
  if (!data_folder) {
    return data_folder.failure();
  }
  auto opened = platform::SdlWindow::open(
      {"Karaoke", core::interface_size, content / "art", core::all_sprites}, **face, log);
  if (!opened) {
    return opened.failure();
  }
  platform::SdlWindow& window = **opened;
  const auto mixer = platform::Mixer::open(log);
  if (!mixer) {
    // The mixer comes back empty without a reason of its own, so the message is made here.
    return runtime::Failure{"cannot start the sound mixer, OpenAL Soft"};
  }

  const app::Settings settings;
  const runtime::SteadyClock clock;
  platform::OpenAlMicrophone microphone;
  platform::VoiceRecorder recorder(*mixer, microphone, clock, *data_folder, log);
  platform::DataFolder files(*data_folder, log);
  platform::HttpNetwork network({.folder = *data_folder, .host_url = settings.host}, log);
  ads::HouseAds advertising;

  // The braces fill Devices in its declared order. The window serves twice, through its screen and
  // as the system.
  app::App karaoke(
      {window.screen(), **face, *mixer, recorder, files, network, advertising, window, log},
      settings, std::move(*book));
  runtime::run_frame_loop(window, clock, karaoke);
  return std::nullopt;
}

}  // namespace

int main() {
  // A closed connection or a file-size limit is to fail one write, not to end the app.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  platform::StderrLog log;
  // The log is made outside run, so it outlives all that writes to it there and can still take the
  // failure.
  if (const auto failure = run(log)) {
    log.write("karaoke: " + failure->message);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
