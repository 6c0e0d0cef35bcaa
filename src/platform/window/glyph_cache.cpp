#include "platform/window/glyph_cache.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace platform {
namespace {

// Several times what the app's own texts need; a catalog may use every glyph there is.
constexpr std::size_t most_pictures = 2000;

constexpr int samples = GlyphCache::phases;

/// The pixel that a sample lies in, on either side of the pen.
int pixel_of(int sample) { return (sample >= 0 ? sample : sample - samples + 1) / samples; }

/// Calls `visit(x, y, coverage)` with the pixel of every sample that has ink.
template <class Visit>
void for_each_inked_sample(const GlyphCoverage& glyph, int phase, Visit visit) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (const int coverage = glyph.pixels[y * glyph.width + x]; coverage != 0) {
        visit(pixel_of(x + glyph.left + phase), pixel_of(y - glyph.baseline), coverage);
      }
    }
  }
}

/// Averages an oversampled glyph down to a picture that is cropped to its ink.
GlyphCache::Picture make_picture(SDL_Renderer& renderer, const GlyphCoverage& glyph,
                                 runtime::Colour colour, int phase) {
  SDL_Point least{INT_MAX, INT_MAX};
  SDL_Point most{INT_MIN, INT_MIN};
  for_each_inked_sample(glyph, phase, [&](int x, int y, int /*coverage*/) {
    least = {std::min(least.x, x), std::min(least.y, y)};
    most = {std::max(most.x, x), std::max(most.y, y)};
  });
  if (most.x < least.x) {
    return {};
  }

  const SDL_Rect area{least.x, least.y, most.x - least.x + 1, most.y - least.y + 1};
  std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
  for_each_inked_sample(glyph, phase, [&](int x, int y, int coverage) {
    pixels[(y - area.y) * area.w + x - area.x] += coverage;
  });
  const auto red_lowest = static_cast<Uint32>(colour);
  const Uint32 rgb = (red_lowest & 0xFFU) << 16U | (red_lowest & 0xFF00U) | red_lowest >> 16U;
  for (Uint32& pixel : pixels) {
    pixel = pixel / (samples * samples) << 24U | rgb;
  }

  Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    area.w, area.h));
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), area.w * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return {std::move(texture), area};
}

}  // namespace

const GlyphCache::Picture& GlyphCache::picture(char32_t character, runtime::Font font,
                                               runtime::Colour colour, int phase) {
  if (pictures_.size() >= most_pictures) {
    pictures_.clear();
  }
  const char32_t shown = face_.shown_for(character);
  const auto [entry, is_new] = pictures_.try_emplace({shown, font.size, colour, phase});
  if (is_new) {
    const GlyphCoverage glyph = face_.rasterise(shown, font.size * scale_ * samples);
    entry->second = make_picture(renderer_, glyph, colour, phase);
  }
  return entry->second;
}

}  // namespace platform
