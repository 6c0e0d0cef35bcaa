#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/input.h"
#include "runtime/interface.h"

namespace runtime {

/// An asynchronous event of the extension: values by key.
using Report = std::map<std::string, std::string, std::less<>>;

/// A layer that outlives the rooms, lies over them, and reports to their instances.
class Extension : public Interface {
 public:
  /// Starts a frame, and returns what there is to report from the frames before.
  virtual std::vector<Report> begin_frame() = 0;
  /// True if it keeps this frame's input from the room.
  virtual bool takes(const FrameInput& input) = 0;
  /// The canvas has a drawing state of its own, and its origin is the view's top-left corner.
  virtual void draw(Canvas& canvas) = 0;
};

}  // namespace runtime
