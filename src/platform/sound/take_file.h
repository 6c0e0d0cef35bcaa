#pragma once

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/owned.h"
#include "runtime/result.h"

namespace platform {

/// A mono WAV file that only its owner can read, and that is playable after every write.
class TakeFile {
 public:
  /// Replaces the file only if the new one can be written.
  static runtime::Result<TakeFile> create(const std::filesystem::path& file, int sample_rate);

  /// Writes over what is at that place, or fills the gap up to it with silence.
  [[nodiscard]] std::optional<runtime::Failure> write(std::int64_t first_frame,
                                                      std::span<const std::int16_t> samples);

 private:
  TakeFile() = default;
  bool put(std::int64_t first_frame, std::span<const std::int16_t> samples);

  std::filesystem::path path_;
  Owned<SNDFILE, sf_close> file_;
  std::int64_t length_ = 0;
};

}  // namespace platform
