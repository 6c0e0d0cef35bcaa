// The logic of a frame, on the real app without a display.

#include <benchmark/benchmark.h>

#include "catalog/catalog_files.h"
#include "catalog/reader.h"
#include "menu/list_layout.h"
#include "support/phone.h"

namespace {

/// Times only what the app does; the sound that passes between frames is the mixer's own thread's.
void run_frames(benchmark::State& timer, support::Phone& phone) {
  for ([[maybe_unused]] auto iteration : timer) {
    phone.mixer->render(runtime::nominal_frame);
    const auto start = std::chrono::steady_clock::now();
    phone.app->run_frame({});
    // Goes with UseManualTime() at the registrations; without that, the benchmark would report its
    // own clock, which includes the rendering above.
    timer.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void menu_frame_at_slot(benchmark::State& timer) {
  support::Phone phone;
  phone.launch();
  phone.fetch_catalog();
  phone.scroll_to(menu::slot_row_y(static_cast<int>(timer.range())));
  run_frames(timer, phone);
}
// The argument is the slot scrolled to, so the top of the list can be compared with a place far
// down.
BENCHMARK(menu_frame_at_slot)->Arg(1)->Arg(200)->UseManualTime()->Iterations(3000);

void stage_frame(benchmark::State& timer) {
  support::Phone phone;
  phone.launch();
  phone.enter_stage_with(24);
  run_frames(timer, phone);
}
BENCHMARK(stage_frame)->UseManualTime()->Iterations(3000);

void read_of_a_changed_catalog(benchmark::State& timer) {
  support::Phone phone;
  phone.launch();
  std::string lyrics = phone.book.songs[52].text;
  // An ini value has to fit on one line, so the carriage returns go and each line break becomes a
  // '#'.
  std::erase(lyrics, '\r');
  std::ranges::replace(lyrics, '\n', '#');

  for ([[maybe_unused]] auto iteration : timer) {
    // Building and writing the files is left out of the measured time.
    timer.PauseTiming();
    for (const auto& file :
         {catalog::title_file, catalog::link_file, catalog::text_file, catalog::cue_link_file}) {
      // Each slot gets the full lyrics in the text file and the host's address in the other three.
      const std::string value = file.name == catalog::text_file.name ? lyrics : phone.host.url();
      std::vector<std::string> lines;
      for (int slot = 1; slot <= core::last_slot; ++slot) {
        lines.push_back(catalog::numbered_key(file.key_stem, slot) + "=" + value);
      }
      phone.put_file(std::string(file.name), support::global_section(lines));
    }
    timer.ResumeTiming();
    // Calls the alarm's handler directly, so that just the reading is timed and not a whole frame.
    // find() gives null without an active obj_read, so this relies on launch() having led to one.
    phone.world().find<catalog::obj_read>()->on_alarm(0);
  }
}
BENCHMARK(read_of_a_changed_catalog)->Iterations(200);

void tap_on_a_row(benchmark::State& timer) {
  support::Phone phone;
  phone.launch();
  for ([[maybe_unused]] auto iteration : timer) {
    // Without manual time, everything that tap_row() does counts towards the result.
    phone.tap_row(menu::slot_row_y(100));
  }
}
BENCHMARK(tap_on_a_row)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
