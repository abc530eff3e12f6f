/*
 * Raises the open flag before handing a scene load to SceneManager; loading does not lower it
 * again, so it stays set until CloseScenetransition is called.
 */
#include "src/shell/main_scene_loader.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace slamvik {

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
