#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/storage/file_descriptor.h"
#include "runtime/result.h"

namespace platform {

/// A file that is written under a hidden name of its own and takes its real name only when whole.
/// Unless it is published, it goes away with this object.
class PartialFile {
 public:
  static runtime::Result<PartialFile> create_in(const std::filesystem::path& folder);

  /// Removes the partial files of runs that were killed, and spares those still being written.
  static void clear_leftovers(const std::filesystem::path& folder);

  PartialFile(PartialFile&& other) noexcept;
  ~PartialFile();

  const std::filesystem::path& path() const { return path_; }

  [[nodiscard]] std::error_code append(std::string_view bytes);

  /// Waits until the bytes are on the disk, then replaces `target` in one step.
  [[nodiscard]] std::error_code publish_as(const std::filesystem::path& target);

 private:
  PartialFile(FileDescriptor file, std::filesystem::path path);

  FileDescriptor file_;
  std::filesystem::path path_;  ///< Empty once published or moved from.
};

}  // namespace platform
