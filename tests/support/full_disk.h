#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

/// While it lives, no file of this process can grow beyond the given size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes_per_file) {
    ::getrlimit(RLIMIT_FSIZE, &limit_before_);
    const rlimit limit{bytes_per_file, limit_before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &limit_before_);
    std::signal(SIGXFSZ, handler_before_);
  }

 private:
  rlimit limit_before_{};
  void (*handler_before_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace support
