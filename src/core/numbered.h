#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace core {

/// An array indexed by song, slot or cue number, from `first` to `last`.
template <class T, int first, int last>
class Numbered {
 public:
  Numbered() = default;
  explicit Numbered(const T& every_member) { members_.fill(every_member); }

  T& operator[](int number) { return members_[index(number)]; }
  const T& operator[](int number) const { return members_[index(number)]; }

 private:
  static std::size_t index(int number) {
    assert(number >= first && number <= last);
    return static_cast<std::size_t>(number - first);
  }

  std::array<T, last - first + 1> members_{};
};

}  // namespace core
