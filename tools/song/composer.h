#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "render/performance.h"
#include "runtime/text_layout.h"
#include "song/score.h"

namespace song {

struct Recording {
  Timing timing;
  Score score;
  render::Performance performance;
};

/// Everything that follows from one source. Cues and notes come from the same timing.
struct Composition {
  std::unique_ptr<const Source> source;  ///< The timing points into it.
  core::Song song;
  std::optional<Recording> recording;  ///< None if the song borrows another's.
};

/// `folder` is where to find the source of a borrowed recording.
Result<Composition> compose(Source source, const std::filesystem::path& folder,
                            const runtime::Typeface& typeface);

Result<Composition> compose_file(const std::filesystem::path& file,
                                 const runtime::Typeface& typeface);

}  // namespace song
