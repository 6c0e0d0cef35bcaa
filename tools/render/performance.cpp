/*
 * Writes a performance as plain text and reads it back. Both functions must keep the same order of
 * fields, with the number of tracks or notes ahead of the items it counts.
 */
#include "render/performance.h"

#include <iomanip>
#include <sstream>

namespace render {

std::string to_text(const Performance& performance) {
  std::ostringstream text;
  // Four decimals make equal music give equal text, and drop differences below a tenth of a
  // millisecond.
  text << std::fixed << std::setprecision(4);
  text << performance.seconds << ' ' << performance.tracks.size() << '\n';
  for (const Track& track : performance.tracks) {
    text << track.program << ' ' << track.drums << ' ' << track.level << ' ' << track.pan << ' '
         << track.notes.size() << '\n';
    for (const PlayedNote& note : track.notes) {
      text << note.start << ' ' << note.end << ' ' << note.key << ' ' << note.velocity << '\n';
    }
  }
  return text.str();
}

runtime::Result<Performance> read_performance(std::istream& text) {
  Performance performance;
  std::size_t tracks = 0;
  text >> performance.seconds >> tracks;
  // Testing the stream as well stops the loop at the first unreadable field, however large the
  // count.
  while (text && performance.tracks.size() < tracks) {
    Track& track = performance.tracks.emplace_back();
    std::size_t notes = 0;
    text >> track.program >> track.drums >> track.level >> track.pan >> notes;
    while (text && track.notes.size() < notes) {
      PlayedNote& note = track.notes.emplace_back();
      text >> note.start >> note.end >> note.key >> note.velocity;
    }
  }
  // Reaching the end of the text right after the last number is no failure.
  if (!text || performance.seconds <= 0) {
    return runtime::Failure{"the list of notes is missing or damaged"};
  }
  return performance;
}

}  // namespace render
