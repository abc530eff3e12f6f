// Granting a bundle through the pack-opening popup, and turning a bundle into a concrete
// reward set of things the user does not own yet.

#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/profile/bundle.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"

namespace slamvik {

namespace {

// A bundle shown in the popup: rarity 3, no slot, not a starter pack, the sealed pack skipped.
constexpr int BundlePopupRarity = 3;

void GrantThroughPopup(const std::vector<BundleItem>& entries, int color) {
  if (!MainGameDataHolder::ShowRewardsInPackPopup) return;
  std::vector<Reward> list;
  for (const BundleItem& entry : entries) {
    switch (static_cast<ItemType>(entry.ItemType)) {
      case ItemType::Gems:
        list.push_back(UserChest::GetGemPrize(entry.ItemQuantity));
        break;
      case ItemType::Coins:
        list.push_back(UserChest::GetCoinPrize(entry.ItemQuantity));
        break;
      case ItemType::Chest:
        if (auto pack = ItemCollection::Current()->GetPack(entry.ItemId))
          list.emplace_back(ItemType::Chest, pack, entry.ItemQuantity, 0);
        break;
      default:
        list.emplace_back(static_cast<ItemType>(entry.ItemType), Bundle::GetItemFromBundleItem(entry),
                          entry.ItemQuantity, 0);
        break;
    }
  }
  MainGameDataHolder::ShowRewardsInPackPopup(list, color, BundlePopupRarity, nullptr, false, true);
}

// The fallback when no record of the kind is left: coins or cash (20 to 199), or a pack of the
// record's rarity (packs 1 to 3 are authored for it).
BundleItem Substitute(int rarity) {
  constexpr ItemType choices[] = {ItemType::Coins, ItemType::Gems, ItemType::Chest};
  ItemType pick = choices[Random::Range(0, 3)];
  if (pick == ItemType::Chest) return BundleItem(static_cast<int>(ItemType::Chest), rarity, 1);
  return BundleItem(static_cast<int>(pick), 0, Random::Range(20, 200));
}

}  // namespace

void Bundle::Unlock() const { GrantThroughPopup(Items, Color); }

void RewardBundle::Unlock() const { GrantThroughPopup(Items, static_cast<int>(Bundle::Colors::blue)); }

std::vector<BundleItem> Bundle::CreateRewardSet(const Bundle& bundle) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) {
    Log::Error(
        Log::Text("Bundle ", bundle.Id, ": no game-data holder to draw against; its entries are kept as they are"));
    return bundle.Items;
  }
  std::vector<BundleItem> set;
  // One exclusion list per kind across the whole set, so two entries of a kind never give the
  // same record twice.
  std::map<int, std::vector<int>> drawn;
  for (const BundleItem& entry : bundle.Items) {
    if (IsConsumable(entry.ItemType)) {
      set.push_back(entry);
      continue;
    }
    std::shared_ptr<Item> record = GetItemFromBundleItem(entry);
    int rarity = record ? record->Rarity : 1;
    std::vector<int>& excluded = drawn[entry.ItemType];
    std::shared_ptr<Item> found =
        holder->GetRandomLockedItem(static_cast<ItemType>(entry.ItemType), rarity, 0, &excluded);
    if (found) {
      excluded.push_back(found->Id);
      set.emplace_back(entry.ItemType, found->Id, entry.ItemQuantity);
    } else {
      set.push_back(Substitute(rarity));
    }
  }
  return set;
}

}  // namespace slamvik
