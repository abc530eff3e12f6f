#include "src/menu/menu_scene.h"

#include "engine/core/scene.h"

namespace slamvik {

void RegisterMenuScene() {
  SceneManager::Register(MenuSceneName, 0, [](Scene&) {});
}

}  // namespace slamvik
