#pragma once
// Keys by the names scripts and settings write: letters "A".."Z", digits "0".."9", "F1".."F12"
// and the named keys ("Space", "Return", "Escape", "LeftArrow", ...), as KeyCode spells them.

#include <string_view>

#include "engine/platform/input.h"

namespace engine {

// None for a name we do not know.
KeyCode KeyNamed(std::string_view name);

}  // namespace engine
