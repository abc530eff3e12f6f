#pragma once
// The announcement of a menu switch: the alias that MiniMenuController.ShowMenu carried.

#include <string>

#include "engine/core/event.h"

namespace slamvik {

using MenuEvent = engine::Event<const std::string&>;

}  // namespace slamvik
