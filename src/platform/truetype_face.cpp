/*
 * Opens one font file twice through SDL_ttf: one handle keeps a large fixed size for measuring,
 * the other is resized for drawing. Measures are divided by the fixed size, so they come out in
 * ems whatever size is being drawn. Advances are remembered by character, while rasterised glyphs
 * are handed to the caller and not kept.
 */
#include "platform/truetype_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/owned.h"

namespace platform {
namespace {

// At the size of the face's own design grid, whole-pixel measures are exact.
constexpr int measuring_size = 2048;
constexpr char32_t stand_in = '?';

class FontLibrary {
 public:
  // SDL_ttf counts its starts, so only a successful one may be matched by `TTF_Quit`.
  FontLibrary() : started_(TTF_Init() == 0) {}
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() {
    if (started_) {
      TTF_Quit();
    }
  }

 private:
  bool started_;
};

}  // namespace

struct TrueTypeFace::Fonts {
  // Declared first and so destroyed last: the fonts must be closed before the library shuts down.
  FontLibrary library;
  Owned<TTF_Font, TTF_CloseFont> measuring;
  Owned<TTF_Font, TTF_CloseFont> drawing;
  int drawing_size = measuring_size;
  std::unordered_map<char32_t, double> advances;  ///< Only of characters that the face has.
};

runtime::Result<std::unique_ptr<TrueTypeFace>> TrueTypeFace::open(
    const std::filesystem::path& file) {
  auto fonts = std::make_unique<Fonts>();
  // A library that failed to start shows up here as well, since no font opens without it.
  for (auto* font : {&fonts->measuring, &fonts->drawing}) {
    font->reset(TTF_OpenFont(file.c_str(), measuring_size));
    if (!*font) {
      return runtime::Failure{"cannot read the font " + file.string() + ": " + TTF_GetError()};
    }
    TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
  }
  return std::unique_ptr<TrueTypeFace>(new TrueTypeFace(std::move(fonts)));
}

TrueTypeFace::TrueTypeFace(std::unique_ptr<Fonts> fonts) : fonts_(std::move(fonts)) {}

TrueTypeFace::~TrueTypeFace() = default;

double TrueTypeFace::advance(char32_t character) const {
  auto known = fonts_->advances.find(character);
  if (known != fonts_->advances.end()) {
    return known->second;
  }
  const auto [entry, is_new] = fonts_->advances.try_emplace(shown_for(character));
  if (is_new) {
    int units = 0;
    TTF_GlyphMetrics32(fonts_->measuring.get(), entry->first, nullptr, nullptr, nullptr, nullptr,
                       &units);
    entry->second = static_cast<double>(units) / measuring_size;
  }
  return entry->second;
}

double TrueTypeFace::line_height() const {
  return static_cast<double>(TTF_FontHeight(fonts_->measuring.get())) / measuring_size;
}

double TrueTypeFace::ascent() const {
  return static_cast<double>(TTF_FontAscent(fonts_->measuring.get())) / measuring_size;
}

// Control characters such as tabs and line ends become a blank, not a question mark.
char32_t TrueTypeFace::shown_for(char32_t character) const {
  if (character < ' ') {
    return ' ';
  }
  return TTF_GlyphIsProvided32(fonts_->measuring.get(), character) != 0 ? character : stand_in;
}

// Draws the character as given, so a caller maps it with `shown_for` first. The size is rounded to
// whole pixels and is at least 1; the font is touched only when it changes.
GlyphCoverage TrueTypeFace::rasterise(char32_t character, double pixels_to_the_em) {
  TTF_Font* font = fonts_->drawing.get();
  const int size = std::max(1, static_cast<int>(std::lround(pixels_to_the_em)));
  if (size != fonts_->drawing_size) {
    TTF_SetFontSize(font, size);
    fonts_->drawing_size = size;
  }
  // Shaded from black to white, each byte of the surface is its pixel's coverage.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) {
    return {};
  }
  // With an ascent of 20, a glyph that rises 23 above the baseline gets a baseline of 23. A left
  // bearing of -2 puts the first column two pixels before the pen, while one of 3 leaves it at the
  // pen.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // The surface grows to the left and upwards for a glyph that reaches out of its line.
  GlyphCoverage glyph{
      std::min(left, 0), std::max(top, TTF_FontAscent(font)), surface->w, surface->h, {}};
  for (int y = 0; y < surface->h; ++y) {
    // Rows may be padded to `pitch` bytes, so they are copied one at a time to pack the pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    glyph.pixels.insert(glyph.pixels.end(), row, row + surface->w);
  }
  return glyph;
}

}  // namespace platform
