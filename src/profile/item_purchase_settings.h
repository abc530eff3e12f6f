#pragma once
// Which currency buys a player or an item of each rarity.

#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

class Item;

class ItemPurchaseSettings final {
 public:
  enum class PurchaseCurrency { coins = 0, cash = 1, advert = 2 };

  PurchaseCurrency RookiePlayerCurrency = PurchaseCurrency::coins;
  PurchaseCurrency ProPlayerCurrency = PurchaseCurrency::coins;
  PurchaseCurrency ElitePlayerCurrency = PurchaseCurrency::cash;
  PurchaseCurrency RookieItemCurrency = PurchaseCurrency::coins;
  PurchaseCurrency ProItemCurrency = PurchaseCurrency::coins;
  PurchaseCurrency EliteItemCurrency = PurchaseCurrency::cash;

  // Rarity 3 gives the Elite field, 2 the Pro field, anything else the Rookie field.
  PurchaseCurrency GetPurchaseCurrency(int itemRarity, bool player) const;
  // The same with the item's rarity; the player fields for a Player.
  PurchaseCurrency GetPurchaseCurrency(const Item& item) const;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"RookiePlayerCurrency", &ItemPurchaseSettings::RookiePlayerCurrency},
                      JsonField{"ProPlayerCurrency", &ItemPurchaseSettings::ProPlayerCurrency},
                      JsonField{"ElitePlayerCurrency", &ItemPurchaseSettings::ElitePlayerCurrency},
                      JsonField{"RookieItemCurrency", &ItemPurchaseSettings::RookieItemCurrency},
                      JsonField{"ProItemCurrency", &ItemPurchaseSettings::ProItemCurrency},
                      JsonField{"EliteItemCurrency", &ItemPurchaseSettings::EliteItemCurrency}};
  }
};

}  // namespace slamvik
