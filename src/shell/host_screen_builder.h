#pragma once
// A host scene's own screen, built from its layout (content/UI/Hosts/<Scene>): a camera, a
// canvas with one status text, and an event system. The match load switches them off.

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

struct HostScreen {
  GameObject* camera = nullptr;  // "Main Camera"
  GameObject* canvas = nullptr;  // "Canvas"
  ui::Text* status = nullptr;    // "Canvas/StatusText"
};

// The layout "UI/Hosts/<sceneName>"; empty parts (logged by the loader) when it is faulty.
HostScreen BuildHostScreen(std::string_view sceneName);

// A host's own camera ("Main Camera", tagged so), for hosts whose screen is a canvas layout of
// its own: it clears the screen behind the canvas until the match takes over.
GameObject* BuildHostCamera();

}  // namespace slamvik
