#pragma once
// Events with one argument that screens bind when they are authored.

#include "engine/ui/ui_event.h"

namespace slamvik {

using IntEvent = engine::ui::UiEvent<int>;
using BoolEvent = engine::ui::UiEvent<bool>;

}  // namespace slamvik
