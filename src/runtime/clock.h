#pragma once

#include <chrono>

#include "runtime/interface.h"

namespace runtime {

using Duration = std::chrono::nanoseconds;
using TimePoint = std::chrono::steady_clock::time_point;

/// Steady time. May be read from any thread.
class Clock : public Interface {
 public:
  virtual TimePoint now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace runtime
