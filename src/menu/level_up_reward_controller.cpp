#include "src/menu/level_up_reward_controller.h"

#include "src/menu/chest_controller.h"
#include "src/online/login_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

void LevelUpRewardController::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnRewardChestsUpdated, [this] { OpenPacks(); });
}

void LevelUpRewardController::OpenPacks() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (opening_ || !holder || holder->ProfileData->rewardChests.empty()) return;
  opening_ = StartRoutine(OpeningPacks());
}

Routine LevelUpRewardController::OpeningPacks() {
  co_await WaitUntil{[] {
    LoginManager* login = LoginManager::Current();
    return login && login->loggedIn;
  }};
  for (;;) {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    if (!holder || holder->ProfileData->rewardChests.empty()) break;
    const int id = holder->ProfileData->rewardChests.back();
    if (id == 0) {
      holder->ProfileData->rewardChests.pop_back();
      holder->SaveRewardChests();
      continue;
    }
    WaitForServer* wait = WaitForServer::Current();
    wait->Wait(-1, -1);
    co_await WaitWhile{[wait] { return wait->waiting; }};
    // Taken off the queue only now, with its grant and the queue's rewrite in the same step: a
    // run or scene ending in the wait keeps it queued, and it is never granted twice.
    holder = MainGameDataHolder::Current();
    if (!holder || holder->ProfileData->rewardChests.empty() || holder->ProfileData->rewardChests.back() != id) break;
    holder->ProfileData->rewardChests.pop_back();
    UserChest::CreateUserChest(id, "")->Unlock();  // an id unknown to the catalogue opens nothing
    holder->SaveRewardChests();
    co_await NextFrame{};
    co_await WaitWhile{[] {
      ChestController* popup = ChestController::Current();
      return popup && popup->panelOpen;
    }};
  }
  opening_ = {};
  OnLevelUpFinished.Raise();
}

}  // namespace slamvik
