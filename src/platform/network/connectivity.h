#pragma once

#include <chrono>
#include <string>

namespace platform {

/// Whether the host could be reached, judged without sending anything.
class Connectivity {
 public:
  explicit Connectivity(const std::string& host_url);

  /// True if the host is on loopback or another interface is up. At most a second out of date.
  bool is_connected();

 private:
  bool host_is_local_;
  bool interface_is_up_ = false;
  std::chrono::steady_clock::time_point next_look_;
};

}  // namespace platform
