/*
 * Starts SDL's core, its PNG reader and its font library from function-local statics, whose
 * initialisers run once, on the first call, even when threads race to it. The image and font
 * starters bring up the core first.
 */
#include "engine/render/sdl_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine::sdl {

void EnsureCore() {
  static bool done = [] {
    if (SDL_WasInit(0) == 0 && SDL_Init(0) != 0) Log::Error(std::string("SDL cannot start: ") + SDL_GetError());
    return true;
  }();
  (void)done;
}

void EnsureImageLibrary() {
  static bool done = [] {
    EnsureCore();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
      Log::Error(std::string("The PNG reader cannot start: ") + IMG_GetError());
    return true;
  }();
  (void)done;
}

// The outcome is kept: after a failed start, later calls return false without another try or log
// line.
bool EnsureFontLibrary() {
  static bool ok = [] {
    EnsureCore();
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      Log::Error(std::string("The font library cannot start: ") + TTF_GetError());
      return false;
    }
    return true;
  }();
  return ok;
}

}  // namespace engine::sdl
