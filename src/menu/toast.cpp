/*
 * Shows notices that fade in, fade out and destroy themselves, counting in updates. Kinds are told
 * apart by address and not by text, so each must be a single object that outlives its toasts, as
 * the inline constants do.
 */
#include "menu/toast.h"

#include <algorithm>

#include "core/assets.h"
#include "core/rooms.h"

namespace menu {
namespace {

constexpr int steps = 50;
// The plate is opaque sooner than the text, which could not be read over a title.
constexpr int plate_steps = 12;

}  // namespace

void Toast::show(runtime::World& world, const ToastKind& kind) { world.create<Toast>({}, kind); }

void Toast::show_unless_showing(runtime::World& world, const ToastKind& kind) {
  const auto toasts = world.all<Toast>();
  if (std::none_of(toasts.begin(), toasts.end(),
                   [&](const Toast* toast) { return toast->kind_ == &kind; })) {
    show(world, kind);
  }
}

void Toast::on_create() {
  self().layer = core::layer::notices;
  for (const Toast* other : world().all<Toast>()) {
    // A kind that removes nothing holds null here, which matches no toast, since `kind_` comes
    // from a reference.
    if (other->kind_ == kind_->removes) {
      world().destroy(other->self());
    }
  }
}

void Toast::on_update() {
  // The update that reaches 50 already steps back to 49, so a toast is destroyed in its 100th
  // update.
  if (!b && ++a == steps) {
    b = true;
  }
  if (b && --a < 0) {
    world().destroy(self());
  }
}

void Toast::on_draw(runtime::Canvas& canvas) {
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.font = core::font4;
  canvas.colour = runtime::Colour::black;
  pin_to_view({world().room().size.width / 2, 350});
  // At `a` = 6 the plate is at 6 / 12 = 0.5 while the text is at 6 / 50 = 0.12.
  canvas.alpha = std::min(1.0, static_cast<double>(a) / plate_steps);
  canvas.draw_sprite(core::toast_plate, 0, self().position);
  canvas.alpha = static_cast<double>(a) / steps;
  canvas.draw_text(self().position, kind_->text);
  canvas.horizontal = runtime::HorizontalAlignment::left;
  // The canvas keeps its settings, so what is drawn next would otherwise be faded too.
  canvas.alpha = 1;
}

}  // namespace menu
