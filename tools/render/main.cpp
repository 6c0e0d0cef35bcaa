/*
 * Turns a file of notes into an Ogg file in three steps: read the performance, mix it with the
 * sound font, write the result. The first step that fails ends the run with its message and exit
 * status 1.
 */
#include <fstream>
#include <iostream>

#include "render/mixer.h"
#include "render/ogg.h"

namespace {

std::optional<runtime::Failure> render_song(const char* sound_font, const char* notes,
                                            const char* ogg) {
  std::ifstream text(notes);
  const auto performance = render::read_performance(text);
  if (!performance) {
    return performance.failure();
  }
  const auto sound = render::mix(*performance, sound_font);
  return sound ? render::write_ogg(ogg, *sound) : sound.failure();
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): results are tested before they are read.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: song_renderer SOUND_FONT NOTES OGG\n";
    return 1;
  }
  // An empty optional means success, so the body runs for failures alone.
  if (const auto failure = render_song(argv[1], argv[2], argv[3])) {
    std::cerr << argv[2] << ": " << failure->message << '\n';
    return 1;
  }
  return 0;
}
