/*
 * Passes a fixed code to the current mini-game manager; without one, does nothing.
 */
#include "src/menu/launch_minigame.h"

#include "src/menu/mini_game_manager.h"

namespace slamvik {

void LaunchMinigame::LoadMinigame() {
  if (MiniGameManager* manager = MiniGameManager::Current()) manager->LoadMiniGame(ShootOutCode);
}

}  // namespace slamvik
