#pragma once
// One reward of the pack-opening popup, the one reward record of the game: its kind, the
// catalogue record it grants (a player or item, the pack of a pack reward, a CurrencyPrize for
// coins and cash; none for draft points), the amount, and the cards held before (shown by
// player cards, never credited). A value: copied, never shared.

#include <memory>

#include "engine/core/resources.h"
#include "src/profile/item_type.h"
#include "src/slamvik.h"

namespace slamvik {

struct BundleItem;

struct Reward {
  Reward() = default;
  Reward(ItemType type, std::shared_ptr<Asset> record, int amount, int heldBefore)
      : itemType(type), item(std::move(record)), quantity(amount), oldQuantity(heldBefore) {}
  // From a reward entry: a new currency prize for cash and coins, the catalogue pack for a
  // pack, else the catalogue record of that kind and id (none when the catalogue lacks it);
  // the entry's quantity, nothing held before.
  explicit Reward(const BundleItem& bundleItem);
  // An amount of a kind: a new currency prize of that amount for coins and cash, no record
  // for any other kind (draft points).
  Reward(ItemType type, int amount);

  ItemType itemType = ItemType::Coins;
  std::shared_ptr<Asset> item;
  int quantity = 0;
  int oldQuantity = 0;
};

}  // namespace slamvik
