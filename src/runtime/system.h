#pragma once

#include <cstdint>

#include "runtime/interface.h"

namespace runtime {

enum class PlatformType { desktop, android, ios };

class System : public Interface {
 public:
  virtual PlatformType platform_type() const = 0;
  /// Whether the screen may dim and lock by itself.
  virtual void set_power_saving(bool on) = 0;
  /// Differs from launch to launch.
  virtual std::uint32_t random_seed() = 0;
};

}  // namespace runtime
