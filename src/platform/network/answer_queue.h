#pragma once

#include <mutex>
#include <vector>

#include "runtime/network.h"

namespace platform {

/// Carries answers from the download thread to the frame loop.
class AnswerQueue {
 public:
  /// A progress answer replaces the one still waiting for the same transfer.
  void post(const runtime::DownloadAnswer& answer);

  std::vector<runtime::DownloadAnswer> take();

 private:
  std::mutex mutex_;
  std::vector<runtime::DownloadAnswer> answers_;
};

}  // namespace platform
