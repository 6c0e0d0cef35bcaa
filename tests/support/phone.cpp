/*
 * Runs the app frame by frame on a fake clock, while its downloads take real time. Phone's input
 * methods queue events and then step, and each frame goes through run_frame, which plays sound,
 * feeds the microphone, moves the clock and then runs the app. SwitchedNetwork joins the two kinds
 * of time: collect_until polls the real network and stores its answers, and the app gets them when
 * it next calls take_answers. A real answer therefore needs finish_transfers or wait_for_progress
 * first, and a frame after it.
 */
#include "support/phone.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "catalog/catalog_files.h"
#include "menu/list_layout.h"

namespace support {
namespace {

constexpr std::chrono::seconds patience{60};

// A failure throws with its own message, so a Phone whose content cannot be loaded is never built.
template <class T>
T must(runtime::Result<T> result) {
  if (!result) {
    throw std::runtime_error(result.failure().message);
  }
  return std::move(*result);
}

runtime::TouchPoint at(runtime::Point point) { return {point, point.y}; }

}  // namespace

void SwitchedNetwork::finish_transfers() {
  collect_until([this] { return running_ == 0; });
}

void SwitchedNetwork::wait_for_progress(std::int64_t bytes) {
  // Looks only at answers that the app has not taken yet, of whichever download.
  collect_until([&] {
    return std::ranges::any_of(collected_,
                               [&](const auto& answer) { return answer.sizeDownloaded >= bytes; });
  });
}

runtime::DownloadId SwitchedNetwork::download(std::string_view url, std::string_view file_name,
                                              runtime::Payload payload) {
  ++running_;
  latest_download = real_.download(url, file_name, payload);
  return latest_download;
}

std::vector<runtime::DownloadAnswer> SwitchedNetwork::take_answers() {
  return std::exchange(collected_, {});
}

// The condition is tested before the first poll, so one that already holds returns at once.
void SwitchedNetwork::collect_until(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("a download never got that far");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const runtime::DownloadAnswer& answer : real_.take_answers()) {
      // A progress answer leaves its transfer running, and any other status ends it. Answers from
      // pretend() bypass this count.
      running_ -= answer.status == runtime::DownloadStatus::progress ? 0 : 1;
      collected_.push_back(answer);
    }
  }
}

Phone::Phone()
    : book(must(core::load_song_book(KARAOKE_CONTENT_DIR))),
      face(must(platform::TrueTypeFace::open(KARAOKE_CONTENT_DIR "/font.ttf"))),
      mixer(platform::Mixer::open_loopback(log)),
      recorder(*mixer, microphone, clock, folder.path(), log),
      files(folder.path(), log),
      network(folder.path(), log) {
  host.serve_folder(KARAOKE_HOST_DIR);
  // The built catalog links to the build's host.
  const std::string built_for = app::Settings().host;
  for (const auto& file : {catalog::link_file, catalog::cue_link_file}) {
    std::string links = host_file(std::string(file.name));
    for (auto at = links.rfind(built_for); at != std::string::npos;
         at = links.rfind(built_for, at - 1)) {
      // Goes from the last link to the first: the new address may differ in length, which shifts
      // only text already searched.
      links.replace(at, built_for.size(), host.url());
    }
    // Bytes served by name win over the folder, so these copies hide the built files of the same
    // names.
    host.serve(std::string(file.name), links);
  }
}

void Phone::launch() {
  // As the end of an earlier run would.
  recorder.stop_recording();
  recorder.stop_playback();
  // The earlier App is destroyed before the new one is built on the same devices, so files, log
  // and the host's request counts carry over.
  app.emplace(
      app::Devices{screen, *face, *mixer, recorder, files, network, advertising, system, log},
      app::Settings(host.url()), book);
  step();
}

void Phone::step(int frames, runtime::Duration duration) {
  for (int frame = 0; frame < frames; ++frame) {
    run_frame(duration, false);
  }
}

void Phone::run_frame(runtime::Duration duration, bool after_being_away) {
  // The app counts as away while the missed sound is rendered, and is back before its frame runs.
  if (after_being_away) {
    app->set_away(true);
  }
  heard = mixer->render(duration);
  microphone.hear(heard);
  clock.advance(duration);
  if (after_being_away) {
    app->set_away(false);
  }
  app->run_frame({duration, input.take_frame(), after_being_away});
  after_frame();
}

std::optional<int> Phone::step_until(const std::function<bool()>& done, int limit) {
  // The condition is asked before any frame runs, so 0 means that it already held. With a limit of
  // 1000, one that comes true after the 1000th frame still counts.
  for (int frames = 0; frames <= limit; ++frames, step()) {
    if (done()) {
      return frames;
    }
  }
  return std::nullopt;
}

std::optional<int> Phone::step_until_room(runtime::RoomId id, int limit) {
  return step_until([&] { return room() == id; }, limit);
}

void Phone::tap(runtime::Point point) {
  input.touch_down(at(point));
  input.touch_up(at(point));
  step(2);
}

void Phone::drag(double from_y, double to_y) {
  input.touch_down(at({400, from_y}));
  input.touch_move(at({400, to_y}));
  step(2);
  input.touch_up(at({400, to_y}));
  step();
}

void Phone::press(runtime::Key key) {
  input.key_down(key);
  step();
  // Queued after the frame, so the app sees the release in the next one at the earliest.
  input.key_up(key);
}

void Phone::press_and_release(runtime::Key key) {
  press(key);
  step();
}

void Phone::go_away_and_return(runtime::Duration away) { run_frame(away, true); }

double Phone::scroll_to(double room_y) {
  // A touch that is held may leave the window, so one drag reaches anywhere.
  const double distance = std::round(room_y - 250 - world().view().y);
  if (distance != 0) {
    // With the view at 100, the place 900 is 550 too low, so the finger goes from 250 to -300.
    drag(250, 250 - distance);
  }
  // Read from the view as it ended up, which need not put the place at exactly 250.
  return room_y - world().view().y;
}

// The argument scrolls first, so the tap lands where the button is afterwards.
void Phone::tap_song_button(int song) { tap({200, scroll_to(menu::title_y(song) + 14)}); }

void Phone::tap_row(double row_y) { tap({765, scroll_to(row_y + 40)}); }

void Phone::fetch_catalog() {
  network.connected = true;
  // Gives the app a frame to begin its downloads; with none running, finish_downloads would not
  // wait.
  step();
  finish_downloads();
  step(15);
}

void Phone::finish_downloads() {
  network.finish_transfers();
  step();
}

void Phone::enter_stage() {
  world().go_to_room(core::room3);
  step();
}

void Phone::enter_stage_with(int song) {
  state().v[song] = true;
  if (song >= core::first_extra_song) {
    state().versi2 = true;
    // Points straight at the file in the host folder, so the song needs no download.
    state().lagu[song] = runtime::Sound{KARAOKE_HOST_DIR "/" + book.songs[song].audio};
  }
  enter_stage();
}

void Phone::lay_out_room(std::function<void()> start) {
  world().start({{runtime::RoomId{-1}, core::interface_size, std::move(start)}});
}

void Phone::put_file(const std::string& name, std::string_view bytes) {
  // Written in full under another name first, so the rename puts a finished file in place.
  write_file(folder / "incoming", bytes);
  files.rename("incoming", name);
}

std::string host_file(const std::string& name) { return read_file(KARAOKE_HOST_DIR "/" + name); }

std::string global_section(const std::vector<std::string>& lines) {
  std::string text = "[global]\n";
  for (const std::string& line : lines) {
    text += line + "\n";
  }
  return text;
}

}  // namespace support
