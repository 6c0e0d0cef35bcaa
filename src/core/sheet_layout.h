#pragma once

namespace core {

/// Where the rows of a lyric sheet stand in the stage room. Cue tables are made for this grid.
struct SheetLayout {
  double top = 0;
  double line_separation = 0;
};

inline constexpr SheetLayout built_in_sheet{120, 80};    ///< Songs 1 to 25.
inline constexpr SheetLayout downloaded_sheet{310, 50};  ///< Extra songs and online slots.
inline constexpr double wrap_width = 845;

}  // namespace core
