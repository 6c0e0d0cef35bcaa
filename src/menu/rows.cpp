/*
 * Lets a row download its song's audio and, once the file is there, select the song. A row stores
 * no song: it works it out from its y through `song_of_row`, and its sprite frame is its state. A
 * tap selects, starts a transfer or shows a notice; the answers then reach `on_download`, which
 * moves the frame on and feeds the percentage in `on_draw`. The rows share `bisadownload99`: a
 * downloading row raises it, and `accept_tap` refuses taps while it is up.
 */
#include "menu/rows.h"

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/file_names.h"
#include "core/rooms.h"
#include "menu/scrolling.h"
#include "menu/titles.h"
#include "menu/toast.h"

namespace menu {
namespace {

// Added to the vertical scale factor, so it is not a length in pixels.
constexpr double extra_height = 0.05;
constexpr double figure_above_centre = 15;

// The existence check and the download target both use this name, which is how a row created later
// finds what an earlier download saved.
std::string audio_file(RowSong song) {
  return song.online ? core::slot_audio_file(song.number) : core::extra_song_file(song.number);
}

}  // namespace

void obj_play_v2::on_create() {
  self().sprite = &core::row_button;
  self().layer = core::layer::text;
  self().y_scale += extra_height;
  // One step of 80 below the last extra song gives slot 1, and one step above it gives song
  // `last_song - 1`. A y off that grid has no song, and the row then shows as not downloaded.
  const auto song = song_of_row(self().position.y);
  self().frame = song && services_.files.exists(audio_file(*song)) ? downloaded : not_downloaded;
}

void obj_play_v2::on_download(const runtime::DownloadAnswer& answer) {
  // Only the audio's id is kept, so the answers for a slot's cue file end here, and so does every
  // answer before the first download, while `download` is empty.
  if (answer.id != download) {
    return;
  }
  switch (answer.status) {
    case runtime::DownloadStatus::progress:
      size = answer.contentLength;
      progress = answer.sizeDownloaded;
      break;
    case runtime::DownloadStatus::complete:
      end_download(downloaded);
      Toast::show(world(), obj_show_message);
      break;
    case runtime::DownloadStatus::failed:
      end_download(not_downloaded);
      Toast::show(world(), obj_show_gagal);
      break;
  }
}

void obj_play_v2::on_touch_released() {
  const auto song = song_of_row(self().position.y);
  // The song is tested first because `accept_tap` may show a toast, and a row without a song
  // should stay silent.
  if (!song || !accept_tap(*this, services_.state)) {
    return;
  }
  if (is(downloaded)) {
    select(*song);
  } else if (services_.network.is_connected()) {
    start_download(*song);
  } else {
    Toast::show_unless_showing(world(), obj_tidak_konek);
  }
  // Completing a download does not refresh the streams. The next accepted tap does, and that
  // includes the tap that selects the new file.
  open_streams();
}

void obj_play_v2::on_update() {
  // `end_download` changes the frame before it clears the flag, so a finished row cannot raise it
  // again here.
  if (is(downloading)) {
    services_.state.bisadownload99 = 1;
  }
}

void obj_play_v2::on_outside_view() {
  // A downloading row stays awake for its answers.
  self().active = is(downloading);
}

void obj_play_v2::on_draw(runtime::Canvas& canvas) {
  Object::on_draw(canvas);
  // Guards the division while no length is known, and hides the figure after `end_download` has
  // zeroed both.
  if (size <= 0 || progress <= 0) {
    return;
  }
  // Rounds up: 333 of 1000 bytes is 333 / 10 = 33.3, shown as 34.
  const double percent =
      std::ceil(static_cast<double>(progress) / (static_cast<double>(size) / 100));
  const runtime::Rect area = self().bounds();
  canvas.font = core::font3;
  canvas.colour = runtime::Colour::black;
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  // Rounding can lift the last figure to 101.
  canvas.draw_text(
      self().position + runtime::Point{area.width / 2, area.height / 2 - figure_above_centre},
      runtime::number_text(std::min(percent, 100.0)));
  canvas.horizontal = runtime::HorizontalAlignment::left;
}

void obj_play_v2::select(RowSong song) {
  core::SharedState& state = services_.state;
  if (song.online) {
    state.ol[song.number] = state.versi3 = true;
    // It may have failed while the audio landed. The loading screen gives it time.
    if (!services_.files.exists(core::slot_cue_file(song.number)) &&
        services_.network.is_connected()) {
      request_cues(song.number);
    }
  } else {
    state.v[song.number] = state.versi2 = true;
  }
  world().go_to_room(core::room_load_ads);
}

void obj_play_v2::start_download(RowSong song) {
  const auto& [state, files, network, file] = services_;
  self().frame = downloading;
  download = network.download(song.online ? state.link[song.number] : file[song.number],
                              audio_file(song), runtime::Payload::ogg_audio);
  // The cues are a second, separate transfer. Its failure leaves the row's state alone, and
  // `select` asks again if the file is absent.
  if (song.online) {
    request_cues(song.number);
  }
}

void obj_play_v2::request_cues(int slot) {
  services_.network.download(services_.state.algo[slot], core::slot_cue_file(slot),
                             runtime::Payload::global_ini);
}

void obj_play_v2::end_download(State outcome) {
  self().frame = outcome;
  size = progress = 0;
  services_.state.bisadownload99 = 0;
}

void obj_play_v2::open_streams() {
  const auto& [state, files, network, file] = services_;
  for (int song = core::first_extra_song; song <= core::last_song; ++song) {
    state.lagu[song] = runtime::Sound{files.path_of(core::extra_song_file(song))};
  }
  for (int slot = 1; slot <= core::last_slot; ++slot) {
    state.song[slot] = runtime::Sound{files.path_of(core::slot_audio_file(slot))};
  }
}

// Rows must stand exactly at `slot_row_y`, since `song_of_row` compares y for equality. Labels
// stand `label_below_row` lower, which `object28` subtracts again.
void obj_buat_kotak::on_create() {
  for (int slot = 1; slot <= core::last_slot; ++slot) {
    world().create<obj_play_v2>({row_x, slot_row_y(slot)}, services_);
    world().create<object28>({label_x, slot_row_y(slot) + label_below_row}, services_.state, book_);
  }
}

}  // namespace menu
