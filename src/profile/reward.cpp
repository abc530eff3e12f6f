/*
 * Builds rewards from a plain amount or a bundle entry, with both constructors taking currency
 * through one helper so that each gets a CurrencyPrize of its own.
 */
#include "src/profile/reward.h"

#include "src/profile/bundle.h"
#include "src/profile/item_collection.h"

namespace slamvik {

namespace {
// Any type but Gems fills Coins, so callers must pass one of the two currencies.
std::shared_ptr<CurrencyPrize> PrizeOf(ItemType type, int amount) {
  auto prize = std::make_shared<CurrencyPrize>();
  (type == ItemType::Gems ? prize->Gems : prize->Coins) = amount;
  return prize;
}
}  // namespace

Reward::Reward(ItemType type, int amount) : itemType(type), quantity(amount) {
  if (type == ItemType::Coins || type == ItemType::Gems) item = PrizeOf(type, amount);
}

Reward::Reward(const BundleItem& entry)
    : itemType(static_cast<ItemType>(entry.ItemType)), quantity(entry.ItemQuantity) {
  switch (itemType) {
    case ItemType::Gems:
    case ItemType::Coins:
      item = PrizeOf(itemType, entry.ItemQuantity);
      break;
    case ItemType::Chest:
      item = ItemCollection::Current()->GetPack(entry.ItemId);
      break;
    default:
      item = Bundle::GetItemFromBundleItem(entry);
      break;
  }
}

}  // namespace slamvik
