#pragma once
// Clips the drawing of everything below it to its rectangle, and pointers too: a point
// outside the rectangle reaches nothing below it. Masks inside masks clip to the overlap.
// A quad cut by a mask that is not square to it is drawn as triangles, which leaves out
// its material's grey, flash and outline effects.

#include "engine/core/component.h"

namespace engine::ui {

class RectMask2D final : public Component {};

}  // namespace engine::ui
