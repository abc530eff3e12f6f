#include "src/shell/main_scene_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void MainSceneLoader::Awake() {
  if (!PublishInstance(i, this)) return;
}

void MainSceneLoader::OnDestroy() { ClearInstance(i, this); }

void MainSceneLoader::LoadScene(std::string_view sceneName) {
  transitionOpen = true;
  SceneManager::LoadScene(sceneName);
}

void MainSceneLoader::LoadScene(int buildIndex) {
  transitionOpen = true;
  SceneManager::LoadScene(buildIndex);
}

void MainSceneLoader::OpenSceneTransition(std::string_view) { transitionOpen = true; }

void MainSceneLoader::CloseScenetransition() { transitionOpen = false; }

}  // namespace slamvik
