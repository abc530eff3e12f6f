#include "src/shell/load_game.h"

#include "engine/core/scene.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void LoadGame::Awake() {
  if (!PublishInstance(instance, this)) return;
  DontDestroyOnLoad(&gameObject());
}

void LoadGame::OnDestroy() { ClearInstance(instance, this); }

void LoadGame::LoadGameScene() {
  if (GameObject* button = backButton) button->SetActive(true);
  SceneManager::LoadScene(1);
}

void LoadGame::LoadMenuScene() {
  if (GameObject* button = backButton) button->SetActive(false);
  SceneManager::LoadScene(0);
}

}  // namespace slamvik
