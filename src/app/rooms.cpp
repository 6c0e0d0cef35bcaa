// The room data: what stands in each room, in the order in which it is created and updated, and
// then the room's set-up.

#include "core/rooms.h"

#include "ads/advertiser.h"
#include "ads/loading_screen.h"
#include "app/app.h"
#include "catalog/cue_loader.h"
#include "catalog/placeholders.h"
#include "catalog/reader.h"
#include "catalog/refresh.h"
#include "core/assets.h"
#include "core/start_up.h"
#include "cues/pointer.h"
#include "cues/scrollers.h"
#include "lyrics/backdrops.h"
#include "lyrics/song_start.h"
#include "menu/list_layout.h"
#include "menu/rows.h"
#include "menu/scrolling.h"
#include "menu/song_buttons.h"
#include "menu/titles.h"
#include "player/elapsed_time.h"
#include "player/pause.h"
#include "player/playback_controller.h"
#include "player/record_button.h"
#include "player/stage_exits.h"
#include "player/track_clock.h"

namespace app {
namespace {

using core::interface_size;

// Leaves room for the last row above the bottom bar.
constexpr runtime::Size menu_size{interface_size.width, menu::slot_row_y(core::last_slot) + 150};
constexpr runtime::Size stage_size{interface_size.width, core::stage_height};

constexpr runtime::Point header_position{425, 72};
// Added to a title's y to place the button that belongs to it.
constexpr double button_below_title = 16;
constexpr runtime::Point out_of_sight{-100, -100};

}  // namespace

// The lambdas run when a room is entered, not here, so each set-up sees state_ as the previous
// room left it.
std::vector<runtime::Room> App::rooms() {
  return {
      {core::room2, interface_size, [this] { start_first_room(); }},
      {core::room_menu, menu_size, [this] { start_menu(); }},
      {core::room_load_ads, interface_size, [this] { start_loading_room(); }},
      {core::room3, stage_size, [this] { start_stage(); }},
      {core::room_load_ads5, interface_size, [this] { start_return_room(); }},
  };
}

void App::start_first_room() {
  world_.create<core::obj_glbal>({}, state_, book_, devices_.system);
  world_.create<core::object90>({}, devices_.system);

  world_.set_interface_size(interface_size);
  // Reset here and not among the resets of start_menu, which is entered again after every stage.
  state_.scrol100 = 0;
}

// The objects are made anew on each visit, but state_, the canvas and the audio outlive the room,
// so the lines at the end put those back by hand.
void App::start_menu() {
  // First, so that every visit finds nothing selected and no take.
  world_.create<core::obj_glbal>({}, state_, book_, devices_.system);
  world_.create<lyrics::Backdrop>({}, lyrics::draw_back);
  // Before all that follows the view.
  world_.create<menu::obj_scroll>({}, state_);
  world_.create<menu::obj_instance_active>({});
  world_.create<menu::object143>({});
  world_.create<menu::obj_exit_game>({});
  place_song_list();
  // Writes the placeholder titles if there is no title file. The reader's first pass comes 15
  // frames after its creation, so it then finds them.
  world_.create<catalog::obj_buat_ini>({}, devices_.files);
  // Reads the files again every 15 frames, so replaced catalog files show up without leaving the
  // menu.
  world_.create<catalog::obj_read>({}, state_, devices_.files);
  world_.create<catalog::obj_download_algo>({}, state_, devices_.files, devices_.network,
                                            settings_.catalog);
  // Creates the banner again on each visit, since start_stage hides it.
  place_advertiser(ads::Obj_Iklanmenu);

  world_.set_interface_size(interface_size);
  // The fade on the way out of the stage can leave the alpha near 0, which would make the menu all
  // but invisible.
  world_.canvas().alpha = 1;
  // The faded song still plays, and must not be heard again for an instant.
  devices_.audio.stop_all();
  devices_.audio.set_master_gain(1);
  state_.waktu = 0;
  state_.panjang = 0;
  state_.gerak = 0;
  state_.jalan = false;
  state_.rekam = true;
}

// Lays out two groups: the songs up to last_menu_song get a button under their title, and the
// extra songs get a row with a label.
void App::place_song_list() {
  world_.create<menu::object29>(header_position);
  world_.create<menu::obj_draw_judul>({}, book_);
  // Songs count from 1 and the last is included, here and in the loop over the extra songs.
  for (int song = 1; song <= core::last_menu_song; ++song) {
    world_.create<menu::ButtonPlace>(
        {menu_size.width / 2, menu::title_y(song) + button_below_title}, state_);
  }

  // One bundle for the rows and obj_buat_kotak, so they work on the same state, files, network and
  // links.
  const menu::RowServices services{state_, devices_.files, devices_.network, settings_.song_links};
  for (int song = core::first_extra_song; song <= core::last_song; ++song) {
    const double y = menu::extra_song_row_y(song);
    world_.create<menu::obj_play_v2>({menu::row_x, y}, services);
    // Placed from the row's own y, so the label follows when the row layout changes.
    world_.create<menu::object28>({menu::label_x, y + menu::label_below_row}, state_, book_);
  }
  world_.create<menu::obj_buat_kotak>({}, services, book_);
}

// The banner from the menu stays up in this room, because only start_stage hides it.
void App::start_loading_room() {
  world_.create<lyrics::Backdrop>({}, lyrics::object82);
  world_.create<ads::LoadingScreen>({}, ads::load_ads, devices_.advertising);
  // Shows the text that obj_read last stored in state_.info while the menu stood; nothing in this
  // room reads the file again.
  world_.create<catalog::obj_info_online>({}, state_);
  // Loads an interstitial at frame 10 for the LoadingScreen to offer at frame 30. The alarms set
  // that order, not the order of creation.
  place_advertiser(ads::Obj_Iklan147);
}

void App::start_stage() {
  runtime::Audio& audio = devices_.audio;
  // Shared by the three objects below that are given it, so they start songs from the same state,
  // book and audio.
  const lyrics::SongDispatch dispatch(state_, book_, audio);

  world_.create<lyrics::back_ground>({});
  world_.create<lyrics::background_versi2>({}, state_);
  world_.create<lyrics::Backdrop>({}, lyrics::object72);
  // It may give way to the playback controller, which the next two look for.
  world_.create<player::Obj_Record>({}, state_, audio, devices_.recorder, dispatch);
  world_.create<lyrics::obj_panggil>({}, dispatch);
  world_.create<player::obj_periksa_data>({}, state_, audio);
  world_.create<lyrics::obj_song_online>({}, state_, dispatch);
  // Reads the cue file once, on creation, so the online slot must already be selected in state_
  // when the stage is entered.
  world_.create<catalog::obj_read2>({}, state_, devices_.files);
  // The clock comes before its readers, or after a restart they would see the old song's time.
  world_.create<player::obj_syncrone>({}, state_, audio);
  world_.create<player::musik_1>({}, state_);
  world_.create<cues::obj_gerakv1>({}, state_, book_);
  world_.create<cues::object100>(out_of_sight, state_, book_);
  world_.create<player::obj_pause>({}, state_);
  // Takes its starting x from obj_draw_pause, so a change of that offset moves both.
  world_.create<player::pasu_ya>({player::obj_draw_pause::view_offset.x, 0}, state_);
  world_.create<player::obj_draw_pause>({}, state_);
  world_.create<player::object76>({}, state_);
  world_.create<player::obj_sound_stop>({}, state_, audio, devices_.recorder);
  world_.create<player::obj_kembali>({}, audio);

  world_.set_interface_size(interface_size);
  // Advertising is not tied to a room, so the menu's banner would otherwise stay up over the
  // stage.
  devices_.advertising.hide_banner();
}

// Differs from start_loading_room in its passage, 100 frames to the menu instead of 300 to the
// stage, and in having no info text.
void App::start_return_room() {
  world_.create<lyrics::Backdrop>({}, lyrics::object82);
  world_.create<ads::LoadingScreen>({}, ads::load_ads2, devices_.advertising);
  place_advertiser(ads::Obj_Iklan147);

  world_.set_interface_size(interface_size);
}

// The menu and both loading rooms each get an Advertiser of their own, so a trip to the stage and
// back initialises the network three times, and an Advertising class must bear that. The
// Advertiser keeps a reference to settings_.units, which is declared before world_ and so outlives
// it.
void App::place_advertiser(ads::DelayedAction action) {
  world_.create<ads::Advertiser>({}, action, devices_.advertising, settings_.units, devices_.system,
                                 devices_.log);
}

}  // namespace app
