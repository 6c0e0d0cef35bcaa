/*
 * Writes the song titles of the menu, as one numbered list and as a card under each row. A label
 * looks its title up at every draw, from its own y, so a changed online title appears without any
 * notification.
 */
#include "menu/titles.h"

#include <string>

#include "core/assets.h"
#include "core/rooms.h"
#include "menu/list_layout.h"

namespace menu {
namespace {

constexpr double title_x = 50;
constexpr runtime::Point label_text_offset{-378, -15};

}  // namespace

void obj_draw_judul::on_create() { self().layer = core::layer::text; }

void obj_draw_judul::on_draw(runtime::Canvas& canvas) {
  canvas.horizontal = runtime::HorizontalAlignment::left;
  canvas.vertical = runtime::VerticalAlignment::top;
  canvas.font = core::font1;
  canvas.colour = runtime::Colour::black;
  for (int song = 1; song <= core::last_menu_song; ++song) {
    // Song 3 stands at 153 + 78 * 2 = 309 and song 4 at 154 + 78 * 3 = 388.
    canvas.draw_text({title_x, title_y(song)},
                     std::to_string(song) + ". " + book_.songs[song].title);
  }
}

void object28::on_create() {
  self().sprite = &core::row_label;
  self().layer = core::layer::cards;
}

void object28::on_draw(runtime::Canvas& canvas) {
  Object::on_draw(canvas);
  canvas.font = core::font1;
  canvas.colour = runtime::Colour::black;
  // Undoes the offset at which the label was placed, to get its row's y. If no row belongs there,
  // the card stays blank.
  if (const auto song = song_of_row(self().position.y - label_below_row)) {
    canvas.draw_text(self().position + label_text_offset,
                     song->online ? state_.judul[song->number] : book_.songs[song->number].title);
  }
}

}  // namespace menu
