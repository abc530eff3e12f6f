#pragma once
// The engine components a layout file may name, with their setters and events.

namespace engine::ui {

// Called once, before the first layout type is looked up.
void RegisterEngineLayoutTypes();

}  // namespace engine::ui
