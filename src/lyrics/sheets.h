#pragma once

#include <string_view>

#include "core/shared_state.h"
#include "core/sheet_layout.h"
#include "core/song.h"
#include "runtime/audio.h"
#include "runtime/object.h"

namespace lyrics {

/// Sets white, centred `font0`, as all lyrics are drawn, and leaves it in force.
void set_lyric_style(runtime::Canvas& canvas);

/// Draws a whole text down the middle of the room.
void draw_sheet(runtime::Canvas& canvas, runtime::Size room, core::SheetLayout layout,
                std::string_view text);

/// "Song": the sheet of one of songs 1 to 25 and 31 to 57. Starts its audio and shows its text.
class obj_lagu final : public runtime::Object {
 public:
  obj_lagu(int number, core::SharedState& state, const core::SongBook& book, runtime::Audio& audio)
      : number_(number), state_(state), book_(book), audio_(audio) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  bool is_extra_song() const { return number_ >= core::first_extra_song; }

  int number_;
  core::SharedState& state_;
  const core::SongBook& book_;
  runtime::Audio& audio_;
};

/// `obj_lagu26` to `obj_lagu30`: starts the song and shows each line during its time windows.
class obj_lagu_timed final : public runtime::Object {
 public:
  obj_lagu_timed(int number, const core::SharedState& state, const core::SongBook& book,
                 runtime::Audio& audio)
      : song_(book.songs[number]),
        sound_(book.sound_assets[number]),
        state_(state),
        audio_(audio) {}
  void on_create() override;
  void on_draw(runtime::Canvas& canvas) override;

 private:
  const core::Song& song_;
  const runtime::Sound& sound_;
  const core::SharedState& state_;
  runtime::Audio& audio_;
};

}  // namespace lyrics
