#pragma once
// The item-purchase popup's seams. The popup is the menu's and its cards the locker room's,
// which stand side by side: the popup sets ShowItemPurchase while it lives (the locker room's
// variant panel opens it for an item it does not own), and the locker room sets
// DrawItemPurchaseCard while its layout types are registered (the popup fills its cards).

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "src/profile/item.h"

namespace slamvik {

// Opens the purchase popup on the family of the item; empty while no popup lives.
inline std::function<void(const std::shared_ptr<Item>&)> ShowItemPurchase;
// Gives a purchase card its item (none: an unused card) and draws it; false when the object
// is no purchase card.
inline std::function<bool(GameObject& card, const std::shared_ptr<Item>& item)> DrawItemPurchaseCard;

}  // namespace slamvik
