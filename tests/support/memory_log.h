/*
 * Keeps log lines in memory until a test takes them, with a mutex so that several threads may
 * write.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "runtime/log.h"

namespace support {

class MemoryLog final : public runtime::Log {
 public:
  void write(std::string_view line) override {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(line);
  }

  /// The lines written since the last call.
  std::vector<std::string> take() {
    const std::scoped_lock lock(mutex_);
    // Moving the vector out also leaves it empty for the next call.
    return std::move(lines_);
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace support
