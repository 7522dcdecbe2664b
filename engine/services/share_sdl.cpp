// The desktop clipboard for sharing, through SDL2's video subsystem.
#include <SDL2/SDL.h>

#include "engine/services/share.hpp"

namespace orca {

bool setClipboardText(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace orca
