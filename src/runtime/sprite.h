#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

/// A picture of one or more frames. Its rectangle is also its collision mask and tap area.
struct Sprite {
  std::string_view art;  ///< Empty for a mask that shows nothing.
  Size size;
  Point origin{};  ///< The point of the picture that stands at the instance's position.
  int frames = 1;

  constexpr Rect placed_at(Point position, double y_scale = 1) const {
    return {position.x - origin.x, position.y - origin.y * y_scale, size.width,
            size.height * y_scale};
  }
};

}  // namespace runtime
