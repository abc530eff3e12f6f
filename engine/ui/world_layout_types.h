#pragma once
// The world components a layout file may name (objects with a "transform" rather than a
// "rect"): sprites, particle systems by module, trails, sounds, 3D text.

namespace engine::ui {

// Called once with the interface types.
void RegisterWorldLayoutTypes();

}  // namespace engine::ui
