/*
 * Draws pictures that stay fixed on the screen, and picks the stage's backdrop at random.
 */
#include "lyrics/backdrops.h"

#include <array>

namespace lyrics {

void Backdrop::on_create() {
  self().sprite = scenery_.sprite;
  self().layer = scenery_.layer;
}

void Backdrop::on_draw(runtime::Canvas& canvas) {
  // Pinning at each draw, before the sprite is drawn, makes the picture follow the view's latest
  // scroll position.
  pin_to_view(scenery_.offset);
  Object::on_draw(canvas);
}

void background_versi2::on_create() {
  Backdrop::on_create();
  self().visible = state_.versi2 || state_.versi3;
}

void back_ground::on_create() {
  constexpr std::array choices{object82, object95, object96, object97, object98};
  world().create<Backdrop>({}, choices[world().random_index(choices.size())]);
}

}  // namespace lyrics
