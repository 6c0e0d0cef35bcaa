#pragma once

#include <AL/al.h>

namespace platform {

/// Owns an OpenAL name. Its output must be selected when it is made and when it is destroyed.
template <auto generate, auto release>
class AlObject {
 public:
  AlObject() { generate(1, &name_); }
  AlObject(const AlObject&) = delete;
  AlObject& operator=(const AlObject&) = delete;
  ~AlObject() { release(1, &name_); }

  ALuint name() const { return name_; }

 private:
  ALuint name_ = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlSource = AlObject<alGenSources, alDeleteSources>;

}  // namespace platform
