#pragma once

#include <atomic>

#include "runtime/clock.h"

namespace support {

/// Time that passes only when told to.
class FakeClock final : public runtime::Clock {
 public:
  runtime::TimePoint now() const override { return runtime::TimePoint(runtime::Duration(ticks_)); }
  void advance(runtime::Duration duration) { ticks_ += duration.count(); }

 private:
  std::atomic<runtime::Duration::rep> ticks_ = 0;
};

}  // namespace support
