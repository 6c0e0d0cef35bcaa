/*
 * Starts songs and draws their lyrics. A sheet is drawn whole at a fixed place in the room and
 * relies on the view scrolling past it, while timed lines appear at the room's centre whenever the
 * song clock is inside one of their windows.
 */
#include "lyrics/sheets.h"

#include <algorithm>

#include "core/assets.h"
#include "core/rooms.h"

namespace lyrics {
namespace {

constexpr double timed_line_separation = 40;

}  // namespace

void set_lyric_style(runtime::Canvas& canvas) {
  canvas.colour = runtime::Colour::white;
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.font = core::font0;
}

void draw_sheet(runtime::Canvas& canvas, runtime::Size room, core::SheetLayout layout,
                std::string_view text) {
  // The x is the middle of the room, so the caller must have set centred alignment first, as
  // set_lyric_style does.
  canvas.draw_text({room.width / 2, layout.top}, text, {layout.line_separation, core::wrap_width});
}

void obj_lagu::on_create() {
  self().layer = core::layer::text;
  // An extra song without a stream falls back to a default Sound.
  const runtime::Sound sound = is_extra_song() ? state_.lagu[number_].value_or(runtime::Sound{})
                                               : book_.sound_assets[number_];
  // The instance is shared so that other objects can refer to the sound now playing.
  state_.kecepatanlagu = audio_.play(sound, book_.songs[number_].priority);
}

void obj_lagu::on_draw(runtime::Canvas& canvas) {
  set_lyric_style(canvas);
  draw_sheet(canvas, world().room().size,
             is_extra_song() ? core::downloaded_sheet : core::built_in_sheet,
             book_.songs[number_].text);
}

void obj_lagu_timed::on_create() {
  self().layer = core::layer::text;
  audio_.play(sound_, song_.priority);
}

void obj_lagu_timed::on_draw(runtime::Canvas& canvas) {
  set_lyric_style(canvas);
  canvas.vertical = runtime::VerticalAlignment::middle;
  const auto is_open = [this](const core::TimeWindow& window) {
    // Both ends are excluded: a window from 10 to 12 is open at 11 but not at 10 or 12.
    return state_.waktu > window.start && state_.waktu < window.end;
  };
  for (const core::TimedLine& line : song_.lines) {
    if (std::any_of(line.windows.begin(), line.windows.end(), is_open)) {
      canvas.draw_text(world().room().size.centre(), line.text,
                       {timed_line_separation, core::wrap_width});
    }
  }
}

}  // namespace lyrics
