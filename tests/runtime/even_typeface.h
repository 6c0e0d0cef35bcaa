#pragma once

#include "runtime/text_layout.h"

namespace runtime {

/// Every character is one em wide, but for the combining acute accent.
class EvenTypeface final : public Typeface {
 public:
  double advance(char32_t character) const override {
    ++measured;
    return character == 0x301 ? 0 : 1;
  }
  double line_height() const override { return 1; }

  mutable int measured = 0;
};

}  // namespace runtime
