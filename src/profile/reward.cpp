#include "src/profile/reward.h"

#include "src/profile/bundle.h"
#include "src/profile/item_collection.h"

namespace slamvik {

Reward::Reward(const BundleItem& entry)
    : itemType(static_cast<ItemType>(entry.ItemType)), quantity(entry.ItemQuantity) {
  switch (itemType) {
    case ItemType::Gems:
    case ItemType::Coins: {
      auto prize = std::make_shared<CurrencyPrize>();
      (itemType == ItemType::Gems ? prize->Gems : prize->Coins) = entry.ItemQuantity;
      item = prize;
      break;
    }
    case ItemType::Chest:
      item = ItemCollection::Current()->GetPack(entry.ItemId);
      break;
    default:
      item = Bundle::GetItemFromBundleItem(entry);
      break;
  }
}

}  // namespace slamvik
