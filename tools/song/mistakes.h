#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/result.h"
#include "song/text.h"

namespace song {

using runtime::Failure;
using runtime::Result;

/// A line of a source file.
struct Place {
  std::string file;
  int line = 1;
};

template <class... Pieces>
Failure mistake(const Place& place, const Pieces&... reason) {
  return {concat(place.file, ':', place.line, ": ", reason...)};
}

/// Gathers mistakes, so that a writer sees them all in one run.
class Mistakes {
 public:
  template <class... Pieces>
  void add(const Place& place, const Pieces&... reason) {
    std::string message = mistake(place, reason...).message;
    // A chorus is looked at once for each time that it is sung.
    if (std::ranges::find(messages_, message) == messages_.end()) {
      messages_.push_back(std::move(message));
    }
  }

  bool any() const { return !messages_.empty(); }
  Failure failure() const { return {join(messages_, "\n")}; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace song
