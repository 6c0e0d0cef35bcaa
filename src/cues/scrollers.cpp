/*
 * Moves the view down the lyric sheet as the song plays. Each update compares the cues of the
 * selected songs, or of the online slot, with a shared clock, and a due cue shifts the scroller
 * that the view follows. The first form also checks the version flags and changes itself into the
 * form for extra songs or online slots.
 */
#include "cues/scrollers.h"

#include <array>

#include "core/sheet_layout.h"
#include "runtime/world.h"

namespace cues {
namespace {

constexpr double one_line = core::downloaded_sheet.line_separation;

/// Tables share the latches, so with several songs selected their order counts.
constexpr std::array<int, core::last_menu_song> table_order{
    22, 23, 24, 25, 13, 14, 15, 16, 17, 18, 19, 20, 21, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace

void Scroller::on_create() { world().follow(self()); }

void Scroller::fire_if_due(const core::song_cue& cue) {
  const double now = cue.clock == core::CueClock::waktu ? state_.waktu : state_.gerak;
  const bool due = cue.comparison == core::Comparison::at_least ? now >= cue.time : now > cue.time;
  // A cue stays due once its time has passed, so without the latch it would move the sheet again
  // at every update. Cues that share a latch fire once between them.
  if (due && !a[cue.latch]) {
    self().position.y += cue.move;
    a[cue.latch] = true;
  }
}

void Scroller::run_table_if_selected(int song) {
  if (state_.v[song]) {
    for (const core::song_cue& cue : book_.songs[song].scroll) {
      fire_if_due(cue);
    }
  }
}

void obj_gerakv1::on_update() {
  for (const int song : table_order) {
    run_table_if_selected(song);
  }
  if (state_.versi2) {
    world().change<obj_gerakv2>(self(), state_, book_);
  }
  if (state_.versi3) {
    world().change<obj_gerakv3>(self(), state_, book_);
  }
}

void obj_gerakv2::on_update() {
  for (int song = core::first_extra_song; song <= core::last_song; ++song) {
    run_table_if_selected(song);
  }
  world().follow(self());
}

void obj_gerakv3::on_key_pressed(runtime::Key key) {
  if (key == runtime::key::down) {
    self().position.y += one_line;
  }
}

void obj_gerakv3::on_update() {
  for (int latch = core::latch_count; latch >= 1; --latch) {
    // An absent time is skipped. With the default 5.1 for latch 1, the sheet moves 50 down at the
    // first update where waktu exceeds 5.1.
    if (const core::CueTime& time = state_.algoritma[latch]) {
      fire_if_due({*time, core::CueClock::waktu, core::Comparison::greater, one_line, latch});
    }
  }
}

}  // namespace cues
