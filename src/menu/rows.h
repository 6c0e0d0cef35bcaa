#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/numbered.h"
#include "core/shared_state.h"
#include "core/song.h"
#include "menu/list_layout.h"
#include "runtime/files.h"
#include "runtime/network.h"
#include "runtime/object.h"

namespace menu {

using ExtraSongLinks = core::Numbered<std::string, core::first_extra_song, core::last_song>;

/// What every row is handed.
struct RowServices {
  core::SharedState& state;
  runtime::Files& files;
  runtime::Network& network;
  const ExtraSongLinks& file;  ///< The download link of each extra song.
};

/// The row of an extra song or an online slot: a tap downloads its audio, or selects it once that
/// is there.
class obj_play_v2 final : public runtime::Object {
 public:
  explicit obj_play_v2(RowServices services) : services_(services) {}
  void on_create() override;
  void on_download(const runtime::DownloadAnswer& answer) override;
  void on_touch_released() override;
  void on_update() override;
  void on_outside_view() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  /// A row's state is the frame that it shows.
  enum State { not_downloaded, downloading, downloaded };

  bool is(State state) const { return self().frame == state; }
  void select(RowSong song);
  void start_download(RowSong song);
  void request_cues(int slot);
  void end_download(State outcome);
  void open_streams();

  RowServices services_;
  std::optional<runtime::DownloadId> download;  ///< The transfer of the audio.
  std::int64_t size = 0;                        ///< Its announced length.
  std::int64_t progress = 0;                    ///< Its bytes so far.
};

/// "Make boxes": creates the rows and labels of the online slots.
class obj_buat_kotak final : public runtime::Object {
 public:
  obj_buat_kotak(RowServices services, const core::SongBook& book)
      : services_(services), book_(book) {}
  void on_create() override;

 private:
  RowServices services_;
  const core::SongBook& book_;
};

}  // namespace menu
