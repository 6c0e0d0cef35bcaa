#pragma once

#include <string>
#include <utility>
#include <variant>

namespace runtime {

/// What went wrong and where, in one line for a person to read.
struct Failure {
  std::string message;
};

/// A value, or the failure that stands in its place.
template <class T>
class [[nodiscard]] Result {
 public:
  // NOLINTBEGIN(google-explicit-constructor): a function simply returns either.
  Result(T value) : outcome_(std::move(value)) {}
  Result(Failure failure) : outcome_(std::move(failure)) {}
  // NOLINTEND(google-explicit-constructor)

  explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Failure& failure() const { return std::get<Failure>(outcome_); }

 private:
  std::variant<T, Failure> outcome_;
};

}  // namespace runtime
