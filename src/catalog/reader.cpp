/*
 * Copies the catalog files into the shared state at intervals and draws the info text from there.
 * The two objects stand in different rooms and meet only in state_.info.
 */
#include "catalog/reader.h"

#include "core/assets.h"
#include "core/rooms.h"
#include "core/sheet_layout.h"

namespace catalog {
namespace {

constexpr int read_alarm = 0;
constexpr int frames_between_reads = 15;
constexpr double info_line_separation = 20;

}  // namespace

void obj_read::on_create() { set_alarm(read_alarm, frames_between_reads); }

void obj_read::on_alarm(int /*alarm*/) {
  read(title_file, state_.judul);
  read(link_file, state_.link);
  read(text_file, state_.tex);
  read(cue_link_file, state_.algo);
  state_.info = value_or(*files_.read_ini(info_file, section), std::string(info_key), "");
  // The alarm is armed anew after each pass; without this the files would be read once.
  set_alarm(read_alarm, frames_between_reads);
}

// Rewrites every slot, so a key that has gone from the file turns into missing_value instead of
// keeping its old text.
void obj_read::read(const RecordFile& file, core::PerSlot<std::string>& field) {
  const auto values = files_.read_ini(file.name, section);
  for (int slot = 1; slot <= core::last_slot; ++slot) {
    field[slot] = value_or(*values, numbered_key(file.key_stem, slot), missing_value);
  }
}

void obj_info_online::on_create() { self().layer = core::layer::text; }

void obj_info_online::on_draw(runtime::Canvas& canvas) {
  canvas.horizontal = runtime::HorizontalAlignment::centre;
  canvas.vertical = runtime::VerticalAlignment::middle;
  canvas.font = core::font4;
  canvas.colour = runtime::Colour::white;
  canvas.draw_text(world().room().size.centre(), state_.info,
                   {info_line_separation, core::wrap_width});
  // The alignment stays on the canvas after this call, so it is put back for whatever draws next.
  canvas.horizontal = runtime::HorizontalAlignment::left;
  canvas.vertical = runtime::VerticalAlignment::top;
}

}  // namespace catalog
