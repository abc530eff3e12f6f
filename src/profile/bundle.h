#pragma once
// Authored reward lists: store bundles, tournament rewards and the shoot-out reward sets
// (Bundle), the season pass's stage rewards (RewardBundle), store groups (BundleGroup), and
// the coins-and-cash prize a currency reward carries (CurrencyPrize). Only the records live
// here; granting and reward-set building belong to the store and pack code.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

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
