#include "src/menu/menu_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void RegisterMenuScene() {
  // The game-data holder comes first, so it is in place before any other menu object reads
  // it; met again, the scene's copy removes itself and the first one stays.
  SceneManager::Register(MenuSceneName, 0, [](Scene&) {
    auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->enableGatchaSystem = true;  // packs are won on the courts
  });
}

}  // namespace slamvik
