#pragma once
// The game's window. It opens at the reference resolution (1920x1080) scaled down by the
// largest of 1, 2/3, 1/2 and 1/3 that fits within 90% of the desktop, is resizable (down to
// 480x270), and asks for high-density pixels; drawing uses its drawable size.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
  std::string title = "Slamvik";
  // 0: from the rule above.
  int width = 0;
  int height = 0;
  bool resizable = true;
};

class Window final {
 public:
  // Starts SDL video (and events) and opens the window; nothing (error logged) on failure.
  static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  // Size in window points and in drawable pixels.
  int width() const;
  int height() const;
  int drawableWidth() const;
  int drawableHeight() const;

  // The first size for a desktop of the given size, by the rule above.
  static void InitialSize(int desktopWidth, int desktopHeight, int& width, int& height);

 private:
  explicit Window(SDL_Window* w) : window_(w) {}
  SDL_Window* window_;
};

namespace Platform {
// Headless runs: SDL's dummy video and audio drivers, so nothing needs a display or a sound
// card. Call before anything starts SDL.
void UseDummyDrivers();
}  // namespace Platform

}  // namespace engine
