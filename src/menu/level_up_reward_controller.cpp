#include "src/menu/level_up_reward_controller.h"

#include <algorithm>

#include "engine/tween/motion_tweens.h"
#include "src/menu/chest_controller.h"
#include "src/menu/level_up_animator.h"
#include "src/online/login_manager.h"
#include "src/online/user_notifications_manager.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

void LevelUpRewardController::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnRewardChestsUpdated, [this] { OpenPacks(); });
  // Handed over while the profile loads, before its reward-pack queue is read: taken at the
  // end of that frame, once the queue is in, so the packs are added to it and not written over it.
  Listen(UserNotificationsManager::OnUserLeveledUp,
         [this](const std::vector<int>& levels) { StartRoutine(HandOver(levels)); });
  if (levelUpAnimator) Listen(levelUpAnimator->OnAnimationFinished, [this] { OnAnimationFinished(); });
}

void LevelUpRewardController::OnUserLeveledUp(const std::vector<int>& levels) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (levels.empty() || !holder) return;
  OnLevelUp.Raise();
  rewardPacks.clear();
  canClosePanel = false;
  int coins = 0, cash = 0, rookie = 0, pro = 0, elite = 0;
  const auto& table = ItemCollection::Current()->XPLevels;
  for (int level : levels) {
    auto row = std::find_if(table.begin(), table.end(), [&](const XPLevel& r) { return r.Level == level; });
    if (row == table.end()) continue;  // a level without a row gives nothing
    if (holder->GatchSystemEnabled() && row->RewardPackId != 0) {
      rewardPacks.push_back(row->RewardPackId);
      ++(row->RewardPackId == ElitePackId ? elite : row->RewardPackId == ProPackId ? pro : rookie);
    }
    coins += row->RewardCoins;
    cash += row->RewardCash;
  }
  std::sort(rewardPacks.begin(), rewardPacks.end());
  // Credited here, with the packs queued, while the handed-over notifications are already
  // deleted: a run ending with the panel up loses none of it, and a reload grants none twice.
  holder->AddPackRewards(rewardPacks);
  if (coins != 0) holder->AddCoins(coins);
  if (cash != 0) holder->AddCash(cash);
  if (panel_) StopRoutine(panel_);
  panel_ = StartRoutine(Panel(levels.front() - 1, coins, cash, rookie, pro, elite));
}

Routine LevelUpRewardController::HandOver(std::vector<int> levels) {
  co_await WaitForEndOfFrame{};
  OnUserLeveledUp(levels);
}

Routine LevelUpRewardController::Panel(int startLevel, int coins, int cash, int rookie, int pro, int elite) {
  if (panelOpener) panelOpener->BTN_OpenPanel();
  LevelUpAnimator* body = levelUpAnimator.get();
  if (body) body->SetValues(startLevel, coins, cash, rookie, pro, elite);
  if (canvasGroup) MotionTweens::Fade(*canvasGroup, 1, FadeSeconds);
  co_await WaitForSeconds{FadeSeconds};
  if (levelUpAnimator) {
    levelUpAnimator->PlayLevelUp();
    co_await WaitWhile{[this] { return levelUpAnimator && levelUpAnimator->gameObject().activeSelf(); }};
  } else {
    canClosePanel = true;  // nothing to animate: the panel may close at once
  }
  panel_ = {};
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->OnUserLeveledUp.Raise();
}

void LevelUpRewardController::ClosePanel() {
  if (!canClosePanel) return;
  canClosePanel = false;
  if (rewardPacks.empty()) OnLevelUpFinished.Raise();
  if (levelUpAnimator) levelUpAnimator->gameObject().SetActive(false);
  if (canvasGroup) MotionTweens::Fade(*canvasGroup, 0, FadeSeconds);
  if (panelOpener) panelOpener->BTN_ClosePanel();
  OpenPacks();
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
  // The level-up panel goes first: its packs open once it has been closed.
  co_await WaitWhile{[this] { return PanelUp(); }};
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
