#pragma once

#include <sndfile.h>

#include <filesystem>
#include <span>
#include <vector>

#include "platform/owned.h"
#include "runtime/result.h"

namespace platform {

/// Reads a sound file piece by piece, as stereo whatever it holds. The file may be a download, so
/// nothing in it is trusted.
class Decoder {
 public:
  static runtime::Result<Decoder> open(const std::filesystem::path& file, double start_position);

  int sample_rate() const { return format_.samplerate; }

  /// The next frames, interleaved. Empty at the end, or where the file can be read no further.
  std::span<const float> read(int frames);

 private:
  Decoder() = default;

  Owned<SNDFILE, sf_close> file_;
  SF_INFO format_{};
  std::vector<float> decoded_;
  std::vector<float> stereo_;
};

}  // namespace platform
