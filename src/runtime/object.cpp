/*
 * Implements the parts of Object that act on its instance and world, through the pointers that
 * World::attach sets before on_create.
 */
#include "runtime/object.h"

#include "runtime/world.h"

namespace runtime {

void Object::on_draw(Canvas& canvas) {
  if (self_->sprite != nullptr) {
    canvas.draw_sprite(*self_->sprite, self_->frame, self_->position, self_->y_scale);
  }
}

void Object::set_alarm(int alarm, int frames) {
  // Set to 3 in frame 10, it is due in frame 13. An index outside the array throws.
  self_->alarm_frames_.at(alarm) = world_->frame_number() + frames;
}

void Object::cancel_alarm(int alarm) { self_->alarm_frames_.at(alarm).reset(); }

void Object::pin_to_view(Point offset) { self_->position = world_->view().corner() + offset; }

}  // namespace runtime
