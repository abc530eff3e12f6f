// Spending and granting on the user's behalf: player upgrades, buying an item, the advert
// reward card, the starter gear and the developer panel's unlocks.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/text_case.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ad_manager.h"

namespace slamvik {

namespace {

// The advert card's coins when every advert-priced record is owned: 100 to 449.
constexpr int RewardCoinsMin = 100;
constexpr int RewardCoinsMax = 449;
// The starter gear of a new user who skips the starter pack.
constexpr int StarterGearCoins = 500;
constexpr int StarterGearCash = 50;
constexpr int StarterGearDraftPoints = 12000;
constexpr const char* StarterGearEmblem = "slamvik2";

// ---- players ----

// One training level by the player's upgrade row: the row's coins always, its cards only in
// the card form, which alone announces the upgrade.
bool Upgrade(MainGameDataHolder& holder, const Player& player, bool withCards) {
  auto it = holder.ProfileData->userPlayers.find(player.Id);
  if (it == holder.ProfileData->userPlayers.end() || !it->second) return false;
  UserPlayer& owned = *it->second;
  const ItemUpgradeData* row = ItemCollection::Current()->GetUpgradeData(player.Rarity, owned.TrainingLevel + 1);
  if (!row || (withCards && owned.Quantity < row->Quantity)) return false;
  if (!holder.ProfileData->TrySpendCoins(row->Cost)) return false;
  ++owned.TrainingLevel;
  if (withCards) owned.Quantity -= row->Quantity;
  holder.AddXP(row->XP);
  holder.SaveUserPlayers();
  if (withCards) holder.OnPlayerUpgraded.Raise();
  return true;
}

}  // namespace

bool MainGameDataHolder::UpgradePlayer(const Player& player) { return Upgrade(*this, player, true); }
bool MainGameDataHolder::UpgradePlayer_IgnoreQuantity(const Player& player) { return Upgrade(*this, player, false); }

void MainGameDataHolder::RemovePlayerQuantity(const Player& player, int quantity) {
  auto it = ProfileData->userPlayers.find(player.Id);
  if (it == ProfileData->userPlayers.end() || !it->second) return;
  it->second->Quantity -= quantity;
  SaveUserPlayers();
}

void MainGameDataHolder::IncreasePlayerLevel(const Player& player) {
  auto it = ProfileData->userPlayers.find(player.Id);
  if (it == ProfileData->userPlayers.end() || !it->second) return;
  ++it->second->TrainingLevel;
  SaveUserPlayers();
}

void MainGameDataHolder::UnlockedItem(ItemType itemType, int itemId, int) {
  OnItemUnlocked.Raise(static_cast<int>(itemType), itemId);
}

// ---- buying ----

bool MainGameDataHolder::PurchaseItem(const std::shared_ptr<Item>& item) {
  if (!item) return false;
  // Paying for something already owned would grant nothing; player cards add up instead.
  if (!dynamic_cast<const Player*>(item.get()) && CheckItemUnlocked(*item)) {
    Log::Warning(Log::Text("Item ", item->Id, " is unlocked already; it is not bought again"));
    return false;
  }
  using Currency = ItemPurchaseSettings::PurchaseCurrency;
  switch (ItemCollection::Current()->ItemPurchaseSettings.GetPurchaseCurrency(*item)) {
    case Currency::cash:
      if (!ProfileData->TrySpendCash(item->UnlockCost)) return false;
      break;
    case Currency::coins:
      if (!ProfileData->TrySpendCoins(item->UnlockCost)) return false;
      break;
    case Currency::advert:
      rewardAdRequested = true;
      rewardItem = item;
      AdManager::Current()->ShowRewardAd(static_cast<int>(AdManager::RewardAdType::Item), 0);
      return false;
  }
  UnlockItem(item, 1, false);
  return true;
}

Reward MainGameDataHolder::GetRandomRewardItem() {
  rewardAdRequested = true;
  ItemCollection* c = ItemCollection::Current();
  std::vector<std::shared_ptr<Item>> offers;
  auto gather = [&](const auto& records) {
    for (const auto& r : records)
      if (r && c->ItemPurchaseSettings.GetPurchaseCurrency(*r) == ItemPurchaseSettings::PurchaseCurrency::advert)
        offers.push_back(r);
  };
  gather(c->Players);
  gather(c->Jerseys);
  gather(c->Pants);
  gather(c->Boots);
  gather(c->Emblems);
  gather(c->AccessorySets);
  gather(c->Basketballs);
  // Ordered by a fresh uniform key each, as a shuffle.
  std::vector<std::pair<float, std::shared_ptr<Item>>> keyed;
  keyed.reserve(offers.size());
  for (auto& offer : offers) keyed.emplace_back(Random::value(), std::move(offer));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, offer] : keyed) {
    if (CheckItemUnlocked(*offer)) continue;
    rewardItem = offer;
    return Reward(Bundle::GetItemType(*offer), offer, 1, 0);
  }
  // Nothing left to promise: a stale item from an earlier card must not be granted later.
  rewardItem.reset();
  auto prize = std::make_shared<CurrencyPrize>();
  prize->Coins = Random::Range(RewardCoinsMin, RewardCoinsMax + 1);
  return Reward(ItemType::Coins, prize, 1, 0);
}

// ---- starter gear and the developer panel ----

void MainGameDataHolder::GetStarterGear() {
  constexpr int rarity = 1;
  if (auto p = GetRandomLockedStarterPlayer(rarity)) AddPlayerQuantity(p, 1);
  if (auto r = GetRandomLockedStarterJersey(rarity)) UnlockJersey(*r);
  if (auto r = GetRandomLockedStarterPants(rarity)) UnlockPants(*r);
  if (auto r = GetRandomLockedStarterBoots(rarity)) UnlockBoots(*r);
  for (const auto& e : ItemCollection::Current()->Emblems)
    if (e && Culture::ToLower(e->ShortCode) == StarterGearEmblem) {
      UnlockEmblem(*e);
      break;
    }
  AddCoins(StarterGearCoins, nullptr, true);
  AddCash(StarterGearCash, nullptr, true);
  AddDraftPoints(StarterGearDraftPoints);
}

void MainGameDataHolder::ToggleItemLocks(bool forceUnlocked) {
  ForceItemsUnlocked = forceUnlocked;
  OnToggleAllItems.Raise(forceUnlocked);
}

void MainGameDataHolder::UnlockAllItems(bool forceUnlocked) {
  ForceItemsUnlocked = forceUnlocked;
  OnUnlockAllItems.Raise(forceUnlocked);
}

}  // namespace slamvik
