#pragma once
// Named input axes over the keyboard, read each frame: an axis is -1, 0 or 1 at once (no
// ramp), +1 while one of its positive keys is held, -1 while one of its negative keys is
// held (both held: 0). Defined from the start:
//   "Horizontal"  right arrow, D  /  left arrow, A
//   "Vertical"    up arrow, W     /  down arrow, S
//   "Submit"      return, space
//   "Cancel"      escape
// An unknown name reads 0 and logs an error once.

#include <initializer_list>
#include <string_view>

#include "engine/platform/input.h"

namespace engine::ui {

namespace InputAxes {
// Defines or redefines an axis.
void Define(std::string_view name, std::initializer_list<KeyCode> positive,
            std::initializer_list<KeyCode> negative = {});
bool IsDefined(std::string_view name);
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
// A positive key of the axis held, pressed this frame, released this frame.
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
// Back to the axes above only (tests).
void Reset();
}  // namespace InputAxes

}  // namespace engine::ui
