/*
 * Sets the back button's visibility before asking for the scene; without a button the load still
 * goes ahead, and the claimed instance survives it.
 */
#include "src/shell/load_game.h"

#include "engine/core/scene.h"

namespace slamvik {

void LoadGame::Awake() {
  if (!ClaimInstance()) return;
  DontDestroyOnLoad(&gameObject());
}

void LoadGame::LoadGameScene() {
  if (GameObject* button = backButton) button->SetActive(true);
  SceneManager::LoadScene(1);
}

void LoadGame::LoadMenuScene() {
  if (GameObject* button = backButton) button->SetActive(false);
  SceneManager::LoadScene(0);
}

}  // namespace slamvik
