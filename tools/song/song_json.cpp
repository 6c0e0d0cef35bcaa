/*
 * Writes a finished song as one line of JSON with a line break at the end. The ordered type keeps
 * the keys in the order they are added.
 */
#include "song/song_json.h"

#include <nlohmann/json.hpp>

namespace song {

std::string to_json(const core::Song& song) {
  using Json = nlohmann::ordered_json;
  Json json{{"title", song.title}, {"audio", song.audio}, {"priority", song.priority}};
  if (!song.text.empty()) {
    json["text"] = song.text;
  }
  for (const core::song_cue& cue : song.scroll) {
    // push_back turns the missing key into an array, so a song without such cues has no key for
    // them.
    json["scroll"].push_back(
        {{"time", cue.time},
         {"clock", cue.clock == core::CueClock::waktu ? "waktu" : "gerak"},
         {"comparison", cue.comparison == core::Comparison::at_least ? "at_least" : "greater"},
         {"move", cue.move},
         {"latch", cue.latch}});
  }
  for (const core::pointer_cue& cue : song.pointer) {
    json["pointer"].push_back({{"time", cue.time}, {"x", cue.x}, {"y", cue.y}});
  }
  for (const core::TimedLine& line : song.lines) {
    // Starts as an array, so that a line without windows gives [] and not null.
    Json windows = Json::array();
    for (const core::TimeWindow& window : line.windows) {
      windows.push_back({window.start, window.end});
    }
    json["lines"].push_back({{"text", line.text}, {"windows", windows}});
  }
  // Bytes that aren't valid UTF-8 are replaced, where the default would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace song
