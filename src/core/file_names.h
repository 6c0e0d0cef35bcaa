#pragma once

#include <string>

namespace core {

// What the menu downloads into the working directory.

inline std::string extra_song_file(int song) { return "lagu" + std::to_string(song) + ".ogg"; }
inline std::string slot_audio_file(int slot) { return "song" + std::to_string(slot) + ".ogg"; }
inline std::string slot_cue_file(int slot) { return "algoritma" + std::to_string(slot) + ".ini"; }

}  // namespace core
