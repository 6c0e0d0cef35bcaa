#pragma once

namespace runtime {

/// Base of everything that is used through a reference: destructible, and never copied or sliced.
class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

}  // namespace runtime
