#pragma once
// Internal: starts the SDL libraries we use once per process, on first need.

namespace engine::sdl {
// SDL's video-independent core (surfaces, renderers on surfaces).
void EnsureCore();
void EnsureImageLibrary();
// False (with an error logged) when the font library cannot start.
bool EnsureFontLibrary();
}  // namespace engine::sdl
