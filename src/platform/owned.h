#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
  template <class Handle>
  void operator()(Handle* handle) const {
    release(handle);
  }
};

/// Owns a C library's handle: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class Handle, auto release>
using Owned = std::unique_ptr<Handle, Releaser<release>>;

}  // namespace platform
