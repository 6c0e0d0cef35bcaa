#pragma once

#include <SDL.h>

#include "platform/owned.h"

namespace platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

}  // namespace platform
