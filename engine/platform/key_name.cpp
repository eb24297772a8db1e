#include <SDL.h>

#include "engine/platform/keys.h"

namespace engine {

std::string key_name(Key key) {
  const auto scancode = static_cast<SDL_Scancode>(key);
  // The layout's keymap exists only while video runs; the US name is the fallback.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
    if (name && *name) return name;
  }
  return SDL_GetScancodeName(scancode);
}

}  // namespace engine
