#pragma once
// Authored reward lists: store bundles, tournament rewards and the shoot-out reward sets
// (Bundle), the season pass's stage rewards (RewardBundle), store groups (BundleGroup), and
// the coins-and-cash prize a currency reward carries (CurrencyPrize), with the static
// operations that turn an entry into its catalogue record and a record into its kind. Granting
// a bundle and building a concrete reward set are in bundle_rewards.cpp.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/profile/item_type.h"
#include "src/slamvik.h"

namespace slamvik {

class Item;

// One reward entry. ItemType is an ItemType value: Gems 6 for cash, Coins 7, Chest 8 for a
// pack, DraftTickets 12, or an item kind; ItemId is the catalogue id (the pack id for Chest,
// 0 for currencies); ItemQuantity the amount, cards or packs.
struct BundleItem {
  int Id = 0;
  int BundleId = 0;
  int ItemType = 0;
  int ItemId = 0;
  int ItemVariant = 0;
  int ItemQuantity = 0;
  std::string ItemShortCode;

  BundleItem() = default;
  BundleItem(int itemType, int itemId, int itemQuantity)
      : ItemType(itemType), ItemId(itemId), ItemQuantity(itemQuantity) {}

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &BundleItem::Id},
                      JsonField{"BundleId", &BundleItem::BundleId},
                      JsonField{"ItemType", &BundleItem::ItemType},
                      JsonField{"ItemId", &BundleItem::ItemId},
                      JsonField{"ItemVariant", &BundleItem::ItemVariant},
                      JsonField{"ItemQuantity", &BundleItem::ItemQuantity},
                      JsonField{"ItemShortCode", &BundleItem::ItemShortCode}};
  }
};

class Bundle final : public Asset {
 public:
  enum class Colors { blue = 1, purple = 2, yellow = 3, orange = 4, red = 5, black = 6, green = 7 };

  int StoreBundle = 0;  // 1: offered in the store
  int Id = 0;
  std::string ShortCode;
  std::string Name;
  std::string Description;
  int Cost = 0;
  int RequiredUserLevel = 0;
  std::vector<BundleItem> Items;
  std::vector<int> ItemQuantities;
  int Color = 1;  // a Colors value: the pack popup's colour when granted

  // A stored reward set: each text is "type:id:quantity" in decimal, one entry each, in
  // order; a text that is not three numbers is left out (logged).
  static std::vector<BundleItem> CreateRewardSet(const std::vector<std::string>& texts);
  // A concrete reward set of things the user does not own: currency and pack entries as they
  // are; each item entry becomes a random unowned record of its kind and rarity, never one
  // already picked for this set; when none is left, coins or cash (20 to 199) or a pack of
  // that rarity. Needs the game-data holder; without one the entries are copied (logged).
  static std::vector<BundleItem> CreateRewardSet(const Bundle& bundle);

  // The catalogue player or item an entry names (Player, Jersey, Pants, Boots, Emblem,
  // AccessorySet, Basketball); nothing for any other type or an unknown id.
  static std::shared_ptr<Item> GetItemFromBundleItem(const BundleItem& bundleItem);
  static std::shared_ptr<Item> GetItem(int itemType, int id);
  // The reward kind of a record; anything that is not one of the seven kinds above (a pack,
  // a kit) gives Chest.
  static ItemType GetItemType(const Asset& record);
  // Gems, Coins, Chest and DraftTickets.
  static bool IsConsumable(ItemType itemType);
  static bool IsConsumable(int itemType) { return IsConsumable(static_cast<ItemType>(itemType)); }

  // Grants the bundle through the pack-opening popup, in the bundle's colour; nothing without
  // the popup. A pack entry whose pack is not in the catalogue is left out.
  void Unlock() const;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"StoreBundle", &Bundle::StoreBundle},
                      JsonField{"Id", &Bundle::Id},
                      JsonField{"ShortCode", &Bundle::ShortCode},
                      JsonField{"Name", &Bundle::Name},
                      JsonField{"Description", &Bundle::Description},
                      JsonField{"Cost", &Bundle::Cost},
                      JsonField{"RequiredUserLevel", &Bundle::RequiredUserLevel},
                      JsonField{"Items", &Bundle::Items},
                      JsonField{"ItemQuantities", &Bundle::ItemQuantities},
                      JsonField{"Color", &Bundle::Color}};
  }
};

class RewardBundle final : public Asset {
 public:
  std::string Name;
  std::vector<BundleItem> Items;

  // As Bundle::Unlock, in blue.
  void Unlock() const;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Name", &RewardBundle::Name}, JsonField{"Items", &RewardBundle::Items}};
  }
};

// A store group of bundles. Authored with the ids of its bundles ("Bundles"), resolved at load.
class BundleGroup final : public Asset {
 public:
  int Id = 0;
  std::string Name;
  std::vector<int> BundleIds;
  std::vector<std::shared_ptr<Bundle>> Bundles;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &BundleGroup::Id}, JsonField{"Name", &BundleGroup::Name},
                      JsonField{"Bundles", &BundleGroup::BundleIds}};
  }
};

// Made at run time as the item of a coins or cash reward.
class CurrencyPrize final : public Asset {
 public:
  int Gems = 0;  // cash
  int Coins = 0;
};

}  // namespace slamvik
