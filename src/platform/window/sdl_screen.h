#pragma once

#include <filesystem>
#include <optional>

#include "platform/window/art_cache.h"
#include "platform/window/glyph_cache.h"
#include "runtime/input.h"
#include "runtime/screen.h"

namespace platform {

/// Shows the view as large as fits the renderer, between black bars. Rasterising is slow, so while
/// the size changes, what was rasterised for the old one is stretched.
class SdlScreen final : public runtime::Screen {
 public:
  SdlScreen(SDL_Renderer& renderer, runtime::Size view_size, TrueTypeFace& face,
            std::filesystem::path art_folder, runtime::Log& log);

  void begin_frame() override;
  void draw_sprite(const runtime::Sprite& sprite, int frame, runtime::Rect area,
                   double alpha) override;
  void draw_glyphs(std::span<const runtime::Glyph> glyphs, runtime::Point corner,
                   runtime::Font font, runtime::Colour colour, double alpha) override;
  void end_frame() override;

  /// Where a point lies that is given in fractions of the display's width and height.
  runtime::TouchPoint locate(runtime::Point fractions) const;
  /// For when the graphics card has lost its textures.
  void forget_pictures();

 private:
  void fit_view_to_display();
  /// In the pixels of the pictures.
  int to_pixels(double units) const;

  SDL_Renderer& renderer_;
  runtime::Size view_size_;
  TrueTypeFace& face_;
  std::filesystem::path art_folder_;
  runtime::Log& log_;

  SDL_Point display_size_{};
  SDL_Rect view_area_{};
  double scale_ = 0;          ///< The display's pixels to the room unit.
  double picture_scale_ = 0;  ///< The scale that the pictures are rasterised for.
  int frames_until_settled_ = 0;
  std::optional<ArtCache> art_;
  std::optional<GlyphCache> glyphs_;
};

}  // namespace platform
