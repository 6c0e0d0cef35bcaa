/*
 * Judges the connection from the state of the network interfaces and remembers the result for a
 * second, so that frequent calls stay cheap. A loopback host counts as connected without a look.
 */
#include "platform/network/connectivity.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "platform/network/link.h"
#include "platform/owned.h"

namespace platform {
namespace {

constexpr std::chrono::seconds look_interval{1};

bool outside_interface_is_up() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) {
    return false;
  }
  const Owned<ifaddrs, ::freeifaddrs> list(first);
  constexpr unsigned working = IFF_UP | IFF_RUNNING;  // Switched on, and with a cable or signal.
  for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    // The mask includes the loopback flag but the expected value does not, so an interface must be
    // up, running and not loopback to match.
    if ((entry->ifa_flags & (working | IFF_LOOPBACK)) == working) {
      return true;
    }
  }
  return false;
}

}  // namespace

Connectivity::Connectivity(const std::string& host_url)
    : host_is_local_(is_loopback_link(host_url)) {}

bool Connectivity::is_connected() {
  if (host_is_local_) {
    return true;
  }
  // `next_look_` starts at the clock's epoch, which makes the first call look.
  if (const auto now = std::chrono::steady_clock::now(); now >= next_look_) {
    interface_is_up_ = outside_interface_is_up();
    next_look_ = now + look_interval;
  }
  return interface_is_up_;
}

}  // namespace platform
