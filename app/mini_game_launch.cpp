/*
 * Asks for one mini-game by its code as soon as the profile data and the menu's manager are there,
 * then watches for a controller of that name and prints its arrival once.
 */
#include "app/mini_game_launch.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/match/mini_game_controller.h"
#include "src/menu/mini_game_manager.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

bool MiniGameLaunch::Known() const {
  const MiniGameManager* manager = MiniGameManager::Current();
  const MiniGameObject* entry = manager ? manager->Find(code_) : nullptr;
  // A missing manager also ends up here, so the answer is false while the menu has none.
  if (!entry) {
    Log::Error("no mini-game '" + Log::Cut(code_) + "'");
    return false;
  }
  if (!entry->prefab) {
    Log::Error("the mini-game '" + Log::Cut(code_) + "' has no template to place");
    return false;
  }
  return true;
}

void MiniGameLaunch::Observe() {
  if (!asked_) {
    const MainGameDataHolder* holder = MainGameDataHolder::Current();
    MiniGameManager* manager = MiniGameManager::Current();
    if (!holder || !holder->Initialised() || !manager) return;
    // Keeps the answer, so a request that returned false is made again on the next frame.
    asked_ = manager->LoadMiniGame(code_);
    return;
  }
  if (placed_) return;
  MiniGameController* mini = MiniGameController::Current();
  if (!mini || mini->name() != code_) return;
  placed_ = true;
  std::fprintf(out_, "mini-game %s placed\n", code_.c_str());
  std::fflush(out_);
}

}  // namespace slamvik
