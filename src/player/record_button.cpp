/*
 * Takes the voice recording through its stages, with a room restart between them. A press on the
 * idle button sets bisarecord, and the next stage records from its creation. A second press ends
 * the take and sets hapustmblrecord, which makes the following stage create Obj_Play instead. A
 * take that fails clears bisarecord and leads back to the idle button.
 */
#include "player/record_button.h"

#include <utility>

#include "core/assets.h"
#include "core/rooms.h"
#include "player/playback_controller.h"

namespace player {
namespace {

constexpr std::string_view take_folder = "/storage/emulated/0/Android";
constexpr int restart_alarm = 0;
constexpr int frames_to_show_failure = 30;

}  // namespace

void Obj_Record::on_create() {
  self().sprite = &core::sprite12;
  self().layer = core::layer::controls;
  // The frame holds the mode for this life of the stage, as bisarecord may change before the
  // restart.
  self().frame = state_.bisarecord ? 1 : 0;
  if (state_.hapustmblrecord) {
    world().destroy(self());
    world().create<Obj_Play>({}, state_, audio_, recorder_, dispatch_);
  }
  recorder_.set_folder(take_folder);
  state_.q = world().add_virtual_key(key_area, button_key);
  // Without permission no take starts, so a stage in recording mode is aborted by on_update.
  if (!recorder_.has_permission()) {
    recorder_.request_permission();
  } else if (state_.bisarecord) {
    recorder_.set_file_name(take_name);
    take_started_ = recorder_.start_recording();
  }
}

void Obj_Record::on_key_pressed(runtime::Key key) {
  if (key != button_key || stage_is_fading()) {
    return;
  }
  if (!shows_recording()) {
    state_.bisarecord = true;
  } else if (take_started_) {
    recorder_.stop_recording();
    state_.bisarecord = false;
    state_.hapustmblrecord = true;
  } else {
    return;  // Playback would offer nothing, or an older take.
  }
  silence_and_restart(restart_alarm, frames_to_restart);
}

void Obj_Record::on_update() {
  TakeButton::on_update();
  if (!shows_recording()) {
    return;
  }
  const bool song_just_started = std::exchange(first_update_, false);
  // A press that ends the take also stops the recorder, but the pending restart makes
  // expects_silence true, so this is not taken for a failure.
  const bool take_failed = !recorder_.is_recording() && !expects_silence();
  if (world().phone_paused() || take_failed) {
    abort_take();
  } else if (song_just_started) {
    line_voice_up_with_song();
  }
}

void Obj_Record::on_draw(runtime::Canvas& canvas) {
  pin_to_view(button_offset);
  Object::on_draw(canvas);
}

void Obj_Record::abort_take() {
  recorder_.stop_recording();
  state_.bisarecord = false;
  // Waits 30 frames rather than 5, so that the notice can be read.
  silence_and_restart(restart_alarm, frames_to_show_failure);
  world().create<obj_record_stop>({});
}

void obj_record_stop::on_create() { self().layer = core::layer::notices; }

void obj_record_stop::on_draw(runtime::Canvas& canvas) {
  pin_to_view({770, 390});
  canvas.draw_sprite(core::notice_plate, 0, self().position);
  canvas.font = core::font4;
  canvas.colour = runtime::Colour::red;
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.draw_text(self().position, "Gagal Record");
  canvas.horizontal = runtime::HorizontalAlignment::left;
}

}  // namespace player
