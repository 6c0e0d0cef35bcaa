/*
 * Passes download answers between threads under one mutex, each handed out once because `take`
 * empties the queue.
 */
#include "platform/network/answer_queue.h"

#include <utility>

namespace platform {

void AnswerQueue::post(const runtime::DownloadAnswer& answer) {
  const std::scoped_lock lock(mutex_);
  // A final answer is appended behind any waiting progress, so the reader gets both in order.
  if (answer.status == runtime::DownloadStatus::progress) {
    std::erase_if(answers_, [&](const auto& waiting) { return waiting.id == answer.id; });
  }
  answers_.push_back(answer);
}

std::vector<runtime::DownloadAnswer> AnswerQueue::take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(answers_, {});
}

}  // namespace platform
