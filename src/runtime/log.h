#pragma once

#include <string_view>

#include "runtime/interface.h"

namespace runtime {

/// The debug log. May be written from any thread.
class Log : public Interface {
 public:
  virtual void write(std::string_view line) = 0;
};

}  // namespace runtime
