#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns what `open` and its kin return. False if that call failed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, none)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (*this) {
      ::close(number_);
    }
  }

  explicit operator bool() const { return number_ != none; }
  int get() const { return number_; }

 private:
  static constexpr int none = -1;
  int number_;
};

}  // namespace platform
