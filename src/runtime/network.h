#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/interface.h"

namespace runtime {

/// The request number of a transfer. None is given out twice.
enum class DownloadId : std::uint64_t {};

enum class DownloadStatus { failed = -1, complete = 0, progress = 1 };

struct DownloadAnswer {
  DownloadId id{};
  DownloadStatus status = DownloadStatus::failed;
  std::int64_t contentLength = 0;  ///< 0 or less if the host announced none.
  std::int64_t sizeDownloaded = 0;
};

/// What a download must turn out to be in order to count as complete.
enum class Payload {
  any,
  ogg_audio,   ///< Whole to its end, and playable.
  global_ini,  ///< An INI file that can be read and has the section "global".
};

class Network : public Interface {
 public:
  /// Cheap enough for every frame.
  virtual bool is_connected() = 0;

  /// Starts fetching an http(s) link into the working directory and returns at once. The file
  /// takes its name only when it is whole; a failed transfer leaves that name as it was. Every
  /// transfer ends with exactly one complete or failed answer.
  virtual DownloadId download(std::string_view url, std::string_view file_name,
                              Payload payload) = 0;

  /// The answers that have come since the last call, oldest first.
  virtual std::vector<DownloadAnswer> take_answers() = 0;
};

}  // namespace runtime
