/*
 * Turns one frame of a sprite into a texture, by rasterising its SVG file to the width that the
 * sprite has at the cache's scale. Results are kept by art name and frame, failures included, so
 * an unreadable file is logged once and not tried again. The scale is fixed for the life of the
 * cache; another scale takes a new cache.
 */
#include "platform/window/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {
namespace {

/// The last row and column do not count: a scaled picture seldom ends on a whole pixel.
bool is_opaque(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  for (int y = 0; y < surface.h - 1; ++y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
    // A single alpha bit that is not set, as in an alpha of 254, makes the picture count as
    // see-through.
    if (std::any_of(row, row + surface.w - 1,
                    [=](Uint32 pixel) { return (~pixel & alpha) != 0; })) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::filesystem::path art_file(const std::filesystem::path& art_folder,
                               const runtime::Sprite& sprite, int frame) {
  // Art named "door" is read from door.svg if it has one frame, and from door_0.svg, door_1.svg
  // and so on if it has more.
  const std::string suffix = sprite.frames > 1 ? "_" + std::to_string(frame) : "";
  return art_folder / (std::string(sprite.art) + suffix + ".svg");
}

const ArtCache::Picture& ArtCache::picture(const runtime::Sprite& sprite, int frame) {
  // The key only views the art's name, so that text must outlive the cache.
  const auto [entry, is_new] = pictures_.try_emplace({sprite.art, frame});
  if (is_new) {
    entry->second = rasterise(sprite, frame);
  }
  return entry->second;
}

ArtCache::Picture ArtCache::rasterise(const runtime::Sprite& sprite, int frame) {
  const auto file = art_file(art_folder_, sprite, frame);
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromFile(file.c_str(), "rb"));
  const int width = std::max(1, static_cast<int>(std::lround(sprite.size.width * scale_)));
  // The height of 0 lets SDL_image derive it from the width and the drawing's proportions.
  const Surface drawn(source ? IMG_LoadSizedSVG_RW(source.get(), width, 0) : nullptr);
  if (!drawn) {
    log_.write("cannot draw " + file.string() + ": " + SDL_GetError());
    return {};
  }

  // In the display's own layout, a backdrop is a plain copy even without a graphics card.
  Picture picture{nullptr, drawn->w, drawn->h, is_opaque(*drawn)};
  const Uint32 format = picture.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  picture.texture.reset(
      SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STATIC, drawn->w, drawn->h));
  const Surface converted(SDL_ConvertSurfaceFormat(drawn.get(), format, 0));
  if (picture.texture && converted) {
    SDL_UpdateTexture(picture.texture.get(), nullptr, converted->pixels, converted->pitch);
    SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
  }
  return picture;
}

}  // namespace platform
