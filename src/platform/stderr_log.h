#pragma once

#include <cstdio>
#include <string>

#include "runtime/log.h"

namespace platform {

class StderrLog final : public runtime::Log {
 public:
  void write(std::string_view line) override {
    // One call, so that the lines of two threads do not mix.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
  }
};

}  // namespace platform
