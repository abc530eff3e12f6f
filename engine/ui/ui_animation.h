#pragma once
// Lets animation clips drive interface properties: the colour, sprite and enabled switch of
// interface graphics, canvas group alpha and rectangles' anchored positions.

namespace engine::ui {

// Adds the interface's handlers to the animation module, once (the canvas system calls it).
void RegisterInterfaceAnimation();

}  // namespace engine::ui
