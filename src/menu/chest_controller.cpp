#include "src/menu/chest_controller.h"

#include "engine/core/log.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"

namespace slamvik {

void ChestController::Awake() {
  if (!ClaimInstance()) return;
  MainGameDataHolder::ShowInPackPopup = [this](const std::vector<std::shared_ptr<Item>>& items) {
    if (panelOpen) return false;
    ShowPackPopup(items);
    return true;
  };
  MainGameDataHolder::ShowRewardsInPackPopup = [this](const std::vector<Reward>& rewards, int color, int rarity,
                                                      UserChest* slot, bool starter, bool skip) {
    ShowPackPopup(rewards, color, rarity, slot, starter, skip);
  };
}

void ChestController::OnDestroy() {
  if (Current() == this) {
    MainGameDataHolder::ShowInPackPopup = nullptr;
    MainGameDataHolder::ShowRewardsInPackPopup = nullptr;
  }
  ReleaseInstance();
}

void ChestController::ShowPackPopup(const std::vector<Reward>& newRewards, int packColor, int rarity,
                                    UserChest* userChest, bool starterPack, bool skipPack) {
  if (newRewards.empty()) return;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error("The pack popup cannot credit rewards without the game-data holder; nothing is shown");
    return;
  }
  rewards = newRewards;  // the caller's list may belong to the record being removed
  currentColor = packColor;
  currentRarity = rarity;
  packSkipped = skipPack;
  panelOpen = true;
  panelReset = false;
  Credit(rewards);
  if (userChest) {
    for (const auto& slot : holder->ProfileData->userChests)
      if (slot.get() == userChest) openedChest_ = slot;
    userChest->Remove();
  }
  if (starterPack) StartRoutine(ClaimStarterPack());
}

void ChestController::ShowPackPopup(const std::vector<std::shared_ptr<Item>>& items) {
  std::vector<Reward> list;
  for (const auto& item : items)
    if (item) list.emplace_back(Bundle::GetItemType(*item), item, 1, 0);
  ShowPackPopup(list, 1, 1, nullptr, false, true);
}

void ChestController::Credit(const std::vector<Reward>& list) {
  MainGameDataHolder& holder = *MainGameDataHolder::Current();
  for (const Reward& r : list) {
    Asset* record = r.item.get();
    switch (r.itemType) {
      case ItemType::Player:
        if (auto player = std::dynamic_pointer_cast<Player>(r.item)) holder.AddPlayerQuantity(player, r.quantity);
        break;
      case ItemType::Jersey:
        if (auto* x = dynamic_cast<Jersey*>(record)) holder.UnlockJersey(*x);
        break;
      case ItemType::Pants:
        if (auto* x = dynamic_cast<Pants*>(record)) holder.UnlockPants(*x);
        break;
      case ItemType::Boots:
        if (auto* x = dynamic_cast<Boots*>(record)) holder.UnlockBoots(*x);
        break;
      case ItemType::Emblem:
        if (auto* x = dynamic_cast<Emblem*>(record)) holder.UnlockEmblem(*x);
        break;
      case ItemType::AccessorySet:
        if (auto* x = dynamic_cast<AccessorySet*>(record)) holder.UnlockAccessory(*x);
        break;
      case ItemType::Basketball:
        if (auto* x = dynamic_cast<Basketball*>(record)) holder.UnlockBasketball(*x);
        break;
      case ItemType::Coins:
      case ItemType::Gems:
        if (auto* prize = dynamic_cast<CurrencyPrize*>(record)) {
          if (prize->Coins != 0) holder.AddCoins(prize->Coins);
          if (prize->Gems != 0) holder.AddCash(prize->Gems);
        }
        break;
      case ItemType::DraftTickets:
        if (r.quantity != 0) holder.AddDraftPoints(r.quantity);
        break;
      default:
        break;  // packs are opened after the reveal; kits and passes are not granted
    }
  }
}

void ChestController::HidePackPopup(bool hidePanel) {
  if (hidePanel) panelOpen = false;
  openedChest_.reset();
  panelReset = true;
  OnPanelReset.Raise();
}

Routine ChestController::ClaimStarterPack() {
  co_await WaitUntil{[] {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    return holder && holder->ProfileData->userTeam != nullptr;
  }};
  if (NewUserStageController* stage = NewUserStageController::Current())
    stage->UpdateUserStage(NewUserStage::StarterPackClaimed);
  else
    Log::Warning("The starter pack was claimed without the new-user stage controller; the stage stays");
}

}  // namespace slamvik
