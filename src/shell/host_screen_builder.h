#pragma once
// A host scene's own screen, made in code until its layout file replaces this: a camera, a
// canvas with one status text, and an event system. The match load switches them off.

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

struct HostScreen {
  GameObject* camera = nullptr;
  GameObject* canvas = nullptr;
  ui::Text* status = nullptr;
};

HostScreen BuildHostScreen(std::string_view status);

}  // namespace slamvik
