/*
 * Opens the game window through SDL and reports its size in points and in pixels. Open starts
 * video first, picks a size from the desktop if none was given, and hands out a Window that owns
 * the SDL handle and destroys it at the end.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace engine {

void Window::InitialSize(int desktopWidth, int desktopHeight, int& width, int& height) {
  static const float factors[] = {1.0f, 2.0f / 3.0f, 0.5f, 1.0f / 3.0f};
  const float limitW = desktopWidth * 0.9f, limitH = desktopHeight * 0.9f;
  // The smallest factor stands even if it does not fit. On a 1366x768 desktop the limits are about
  // 1229x691, so 1280x720 is too wide and 960x540 is chosen.
  float chosen = factors[3];
  for (float f : factors) {
    if (Screen::ReferenceWidth * f <= limitW && Screen::ReferenceHeight * f <= limitH) {
      chosen = f;
      break;
    }
  }
  width = static_cast<int>(Screen::ReferenceWidth * chosen + 0.5f);
  height = static_cast<int>(Screen::ReferenceHeight * chosen + 0.5f);
}

std::unique_ptr<Window> Window::Open(const WindowSettings& s) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  int w = s.width, h = s.height;
  // Both sides must be given: if either is 0 or less, the other is replaced as well.
  if (w <= 0 || h <= 0) {
    SDL_DisplayMode mode;
    // If the desktop size can't be read, 1920x1080 is assumed, which leads to a 1280x720 window.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) mode.w = 1920, mode.h = 1080;
    InitialSize(mode.w, mode.h, w, h);
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (s.resizable ? SDL_WINDOW_RESIZABLE : 0);
  SDL_Window* win = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(win, 480, 270);
  return std::unique_ptr<Window>(new Window(win));
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}
int Window::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}
int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return w;
}
int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  return h;
}

namespace Platform {
void UseDummyDrivers() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}
}  // namespace Platform

}  // namespace engine
