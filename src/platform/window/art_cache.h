#pragma once

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "platform/window/sdl_handles.h"
#include "runtime/log.h"
#include "runtime/sprite.h"

namespace platform {

std::filesystem::path art_file(const std::filesystem::path& art_folder,
                               const runtime::Sprite& sprite, int frame);

/// The sprites' SVG files, each rasterised once for the size at which it is shown.
class ArtCache {
 public:
  struct Picture {
    Texture texture;  ///< Null if the file is unreadable.
    int width = 0;
    int height = 0;
    bool opaque = false;
  };

  ArtCache(SDL_Renderer& renderer, std::filesystem::path art_folder, double scale,
           runtime::Log& log)
      : renderer_(renderer), art_folder_(std::move(art_folder)), scale_(scale), log_(log) {}

  const Picture& picture(const runtime::Sprite& sprite, int frame);

 private:
  Picture rasterise(const runtime::Sprite& sprite, int frame);

  SDL_Renderer& renderer_;
  std::filesystem::path art_folder_;
  double scale_;
  runtime::Log& log_;
  std::map<std::pair<std::string_view, int>, Picture> pictures_;
};

}  // namespace platform
