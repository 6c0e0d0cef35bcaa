#pragma once

#include <vector>

namespace render {

inline constexpr int sample_rate = 44100;
inline constexpr int channels = 2;

/// Left and right in turn.
using Sound = std::vector<float>;

}  // namespace render
