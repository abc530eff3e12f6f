/*
 * Picks one of six currency fields by rarity and by whether the buyer wants a player or an item.
 */
#include "src/profile/item_purchase_settings.h"

#include "src/profile/player.h"

namespace slamvik {

ItemPurchaseSettings::PurchaseCurrency ItemPurchaseSettings::GetPurchaseCurrency(int itemRarity, bool player) const {
  if (itemRarity == 3) return player ? ElitePlayerCurrency : EliteItemCurrency;
  if (itemRarity == 2) return player ? ProPlayerCurrency : ProItemCurrency;
  return player ? RookiePlayerCurrency : RookieItemCurrency;
}

ItemPurchaseSettings::PurchaseCurrency ItemPurchaseSettings::GetPurchaseCurrency(const Item& item) const {
  // The cast gives null for other kinds, so a jersey of rarity 3 gets EliteItemCurrency.
  return GetPurchaseCurrency(item.Rarity, dynamic_cast<const Player*>(&item) != nullptr);
}

}  // namespace slamvik
