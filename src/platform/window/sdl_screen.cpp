/*
 * Draws sprites and glyphs through an SDL renderer into a centred area that keeps the view's
 * proportions. `begin_frame` must come before the draw calls, as it refits the area, creates the
 * picture caches and sets the viewport and stretch; `end_frame` then presents the result. Two
 * scales are at work: the display's current one, and the one that the caches rasterise for, with
 * the renderer stretching by their ratio. `locate` goes the opposite way, from the display to view
 * units.
 */
#include "platform/window/sdl_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Longer than a hand hesitates while it drags the window's corner.
constexpr int frames_to_settle = 15;

// Halves go up on both sides of zero, so -2.5 becomes -2 where `lround` would give -3. Spacing
// thus stays even across zero.
int rounded(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }

Uint8 to_byte(double alpha) { return static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE)); }

}  // namespace

SdlScreen::SdlScreen(SDL_Renderer& renderer, runtime::Size view_size, TrueTypeFace& face,
                     std::filesystem::path art_folder, runtime::Log& log)
    : renderer_(renderer),
      view_size_(view_size),
      face_(face),
      art_folder_(std::move(art_folder)),
      log_(log) {
  // Gives `locate` a scale to divide by even before the first frame.
  fit_view_to_display();
}

void SdlScreen::begin_frame() {
  fit_view_to_display();
  frames_until_settled_ = std::max(frames_until_settled_ - 1, 0);
  // The first frame rasterises at once. Later, new caches wait until the scale has held still, and
  // none are made if it has returned to the old value.
  if (!art_ || (picture_scale_ != scale_ && frames_until_settled_ == 0)) {
    picture_scale_ = scale_;
    art_.emplace(renderer_, art_folder_, scale_, log_);
    glyphs_.emplace(renderer_, face_, scale_);
  }

  // SDL would apply the stretch to the viewport too.
  SDL_RenderSetScale(&renderer_, 1, 1);
  SDL_RenderSetViewport(&renderer_, &view_area_);
  // If the scale grows from 2 to 3, pictures made for 2 are drawn 1.5 times as large until the
  // caches are renewed.
  const auto stretch = static_cast<float>(scale_ / picture_scale_);
  SDL_RenderSetScale(&renderer_, stretch, stretch);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport, so the bars around the view turn black too.
  SDL_RenderClear(&renderer_);
}

void SdlScreen::draw_sprite(const runtime::Sprite& sprite, int frame, runtime::Rect area,
                            double alpha) {
  const ArtCache::Picture& picture = art_->picture(sprite, frame);
  if (!picture.texture) {
    return;
  }
  // Only the height follows `area`; the width stays that of the picture. An area half as high as
  // the sprite squashes it to half its height.
  const double stretch = area.height / sprite.size.height;
  const SDL_Rect target{to_pixels(area.x), to_pixels(area.y), picture.width,
                        static_cast<int>(std::lround(picture.height * stretch))};
  // The texture is shared by all draws of this picture and keeps its settings, so blending and
  // alpha are set each time.
  const bool covers = picture.opaque && alpha >= 1;
  SDL_SetTextureBlendMode(picture.texture.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(picture.texture.get(), to_byte(alpha));
  SDL_RenderCopy(&renderer_, picture.texture.get(), nullptr, &target);
}

void SdlScreen::draw_glyphs(std::span<const runtime::Glyph> glyphs, runtime::Point corner,
                            runtime::Font font, runtime::Colour colour, double alpha) {
  constexpr int phases = GlyphCache::phases;
  const int baseline = to_pixels(corner.y + face_.ascent() * font.size);
  for (const runtime::Glyph& glyph : glyphs) {
    // The pen is counted in thirds of a pixel. At 10 it is phase 1 of pixel 3; at -1 the phase is
    // 2 and the pixel -1, as the extra `+ phases` keeps the remainder from being negative.
    const int pen = to_pixels((corner.x + glyph.x) * phases);
    const int phase = (pen % phases + phases) % phases;
    const auto& [texture, area] = glyphs_->picture(glyph.character, font, colour, phase);
    if (texture) {
      const SDL_Rect target{(pen - phase) / phases + area.x, baseline + area.y, area.w, area.h};
      SDL_SetTextureAlphaMod(texture.get(), to_byte(alpha));
      SDL_RenderCopy(&renderer_, texture.get(), nullptr, &target);
    }
  }
}

void SdlScreen::end_frame() { SDL_RenderPresent(&renderer_); }

runtime::TouchPoint SdlScreen::locate(runtime::Point fractions) const {
  // A point on the bars lies outside the view, with negative or too large coordinates. The second
  // part of the result stays in display pixels.
  const double x = std::round(fractions.x * display_size_.x);
  const double y = std::round(fractions.y * display_size_.y);
  return {{(x - view_area_.x) / scale_, (y - view_area_.y) / scale_}, y};
}

// The caches stay empty until the next `begin_frame`, so nothing may be drawn in between.
void SdlScreen::forget_pictures() {
  art_.reset();
  glyphs_.reset();
}

void SdlScreen::fit_view_to_display() {
  SDL_GetRendererOutputSize(&renderer_, &display_size_.x, &display_size_.y);
  // A view of 400 by 300 on a display of 1000 by 600 gets the smaller of 2.5 and 2. It then fills
  // 800 by 600 pixels, with bars of 100 at the left and right. The lower bound of 1 keeps the
  // scale above zero for an empty display.
  const double scale = std::min(std::max(display_size_.x, 1) / view_size_.width,
                                std::max(display_size_.y, 1) / view_size_.height);
  if (std::exchange(scale_, scale) != scale) {
    frames_until_settled_ = frames_to_settle;
  }
  const int width = rounded(view_size_.width * scale_);
  const int height = rounded(view_size_.height * scale_);
  view_area_ = {(display_size_.x - width) / 2, (display_size_.y - height) / 2, width, height};
}

int SdlScreen::to_pixels(double units) const { return rounded(units * picture_scale_); }

}  // namespace platform
