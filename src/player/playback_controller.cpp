/*
 * Runs one playback of the take over the song. A press starts the voice at once and sets an alarm
 * for the song, and start_song then lines the two up. Stopping does not rewind anything: it
 * silences the stage and restarts the room, so each playback begins with a new controller. Only
 * what lies in the shared state, such as posisi, survives that restart.
 */
#include "player/playback_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/assets.h"
#include "core/rooms.h"
#include "player/pause.h"

namespace player {
namespace {

constexpr int show_stop_alarm = 0;
constexpr int restart_alarm = 2;
constexpr int song_alarm = 3;

constexpr int frames_to_show_stop = 10;
constexpr int nominal_frames_to_song = 8;

constexpr runtime::Key louder_key = 'R';
constexpr runtime::Key softer_key = 'T';
constexpr runtime::Key unused_key = 'Y';

}  // namespace

void Obj_Play::on_create() {
  self().layer = core::layer::controls;
  // After a phone pause posisi is true, so the new stage opens showing stop, and a press is needed
  // to get back to play.
  hu = state_.posisi;
  // This is the length of a frame that ended before the restart began, so none of the restart's
  // own work is in it. Time spent away says nothing about the frame rate either.
  const double deltaspeed = world().phone_paused() ? 1 : world().frame_length();
  // Frame lengths of 1 and 0.5 give 8 and 4 frames. A length of 0.05 rounds to 0 and is raised to
  // 1.
  slowspeed = std::max(1, static_cast<int>(std::lround(nominal_frames_to_song * deltaspeed)));

  world().add_virtual_key({0, 280, 100, 100}, louder_key);
  world().add_virtual_key({0, 420, 100, 200}, softer_key);
  // The area for button_key itself is added by Obj_Record::on_create, which also creates this
  // controller.
  world().add_virtual_key(key_area, unused_key);
  world().add_virtual_key({0, 0, 100, 100}, runtime::key::page_up);
  world().add_virtual_key({0, 142, 100, 100}, runtime::key::page_down);
  recorder_.set_file_name(take_name);
}

void Obj_Play::on_alarm(int alarm) {
  if (alarm == show_stop_alarm) {
    hu = true;
  } else if (alarm == song_alarm) {
    start_song();
  } else {
    restart();
  }
}

void Obj_Play::on_key_pressed(runtime::Key key) {
  if (key == button_key && !stage_is_fading()) {
    press_button();
  } else if (key == louder_key) {
    volume = std::min(volume + 1, full_volume);
  } else if (key == softer_key) {
    volume = std::max(volume - 1, 0);
  }
}

void Obj_Play::on_update() {
  TakeButton::on_update();
  // The fade lowers the master gain step by step, and setting it here would undo that.
  if (!stage_is_fading()) {
    audio_.set_master_gain(volum());
  }
  // h lets this run once. Repeating it each frame would keep setting the restart alarm anew.
  if (world().phone_paused() && !h) {
    stop();
    state_.posisi = true;
    h = true;
  }
}

void Obj_Play::on_draw(runtime::Canvas& canvas) {
  const runtime::Point view = world().view().corner();
  const auto draw_arrow = [&](const runtime::Sprite& arrow, double y, std::string_view label) {
    canvas.draw_sprite(arrow, 0, view + runtime::Point{48, y});
    canvas.draw_text(view + runtime::Point{48, y}, label);
  };
  canvas.draw_sprite(core::spr_ulang, hu ? 1 : 0, view + button_offset);
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.font = core::font6;
  canvas.colour = runtime::Colour::black;
  draw_arrow(core::spr_up, 50, "Syncrone");
  draw_arrow(core::spr_down, 186, "Syncrone");
  draw_arrow(core::spr_up, 324, "Volume");
  draw_arrow(core::spr_down, 460, "Volume");

  // The figures come last because the up arrows carry their plates.
  canvas.font = core::font3;
  canvas.colour = runtime::Colour::red;
  canvas.draw_text(view + runtime::Point{45, 380}, std::to_string(volume));
  canvas.draw_text(view + runtime::Point{45, 106}, std::to_string(kecepatan));
  canvas.horizontal = runtime::HorizontalAlignment::left;
}

void Obj_Play::press_button() {
  if (hu) {
    stop();
    state_.posisi = false;
  } else if (!song_started_ && !h) {
    set_alarm(show_stop_alarm, frames_to_show_stop);
    set_alarm(song_alarm, slowspeed);
    recorder_.start_playback();
  }
}

void Obj_Play::start_song() {
  // From here on silence can mean that the song is over, and obj_pause may count.
  song_started_ = true;
  dispatch_.start_songs(world());
  dispatch_.start_slots();
  line_voice_up_with_song();
  if (auto* counter = world().find<obj_pause>()) {
    counter->count_from_zero();
  }
}

void Obj_Play::stop() {
  // A song alarm left running could start the song in the frames before the restart.
  cancel_alarm(show_stop_alarm);
  cancel_alarm(song_alarm);
  recorder_.stop_playback();
  silence_and_restart(restart_alarm, frames_to_restart);
}

void obj_periksa_data::on_create() {
  if (world().exists<Obj_Play>()) {
    audio_.pause_all();
  }
}

}  // namespace player
