#pragma once

#include <map>
#include <tuple>

#include "platform/truetype_face.h"
#include "platform/window/sdl_handles.h"
#include "runtime/screen.h"

namespace platform {

/// Glyphs as textures, each rasterised once for its size, colour and place within a pixel.
class GlyphCache {
 public:
  /// A glyph can stand at this many places across a pixel, which keeps small text evenly spaced.
  static constexpr int phases = 3;

  struct Picture {
    Texture texture;  ///< Null if the glyph has no ink.
    SDL_Rect area{};  ///< From the pixel of the pen, on the baseline.
  };

  GlyphCache(SDL_Renderer& renderer, TrueTypeFace& face, double scale)
      : renderer_(renderer), face_(face), scale_(scale) {}

  /// Valid until the next call.
  const Picture& picture(char32_t character, runtime::Font font, runtime::Colour colour, int phase);

 private:
  SDL_Renderer& renderer_;
  TrueTypeFace& face_;
  double scale_;
  std::map<std::tuple<char32_t, double, runtime::Colour, int>, Picture> pictures_;
};

}  // namespace platform
