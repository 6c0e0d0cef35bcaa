#pragma once

#include <string>
#include <vector>

#include "runtime/text_layout.h"
#include "song/source.h"
#include "song/timing.h"

namespace song {

/// Where the app draws a syllable.
struct Placement {
  int row = 0;  ///< Counting empty rows, and both rows of a wrapped line.
  double left = 0;
  double right = 0;
};

struct Sheet {
  std::vector<std::string> lines;                 ///< Empty ones and the closing line included.
  std::vector<std::vector<Placement>> syllables;  ///< For each sung line.

  const Placement& at(Spot spot) const { return syllables[spot.line][spot.syllable]; }
};

/// Lays the words out as the app will. Fails unless exactly the long lines wrap, each once.
Result<Sheet> lay_out_sheet(const Source& source, const runtime::Typeface& typeface);

}  // namespace song
