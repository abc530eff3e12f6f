/*
 * Fills a fixed row of cards with the members of one item family and keeps them current while the
 * popup is open. Requests come in through the ShowItemPurchase hook and unlocks through an event;
 * both end in ShowAvailableItems, which remembers the item in shownItem_ so that later unlocks can
 * be matched against its family.
 */
#include "src/menu/item_purchase_controller.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "src/profile/bundle.h"
#include "src/profile/item_family.h"
#include "src/profile/item_purchase_hooks.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/popup_panel_controller.h"

namespace slamvik {

void ItemPurchaseController::Awake() {
  if (!ClaimInstance()) return;
  ShowItemPurchase = [](const std::shared_ptr<Item>& item) {
    if (ItemPurchaseController* popup = Current()) popup->ShowAvailableItems(item);
  };
}

void ItemPurchaseController::Start() {
  Listen(MainGameDataHolder::OnItemUnlocked, [this](int itemType, int itemId) {
    std::shared_ptr<Item> unlocked = Bundle::GetItem(itemType, itemId);
    // Families match in upper case, so the bought variant is found whatever the case of its
    // first name (an exact match would leave it drawn as locked).
    if (!unlocked || !shownItem_ || !ItemFamily::SameFamily(*unlocked, *shownItem_)) return;
    // ShowAvailableItems also opens the panel, so without this test an unlock made elsewhere would
    // bring a closed popup back up.
    if (popupPanel && popupPanel->CurrentState()) ShowAvailableItems(unlocked);
  });
}

void ItemPurchaseController::OnDestroy() {
  // An instance that did not win the claim in Awake must leave the hook alone, as it serves the
  // current one.
  if (Current() == this) ShowItemPurchase = nullptr;
  SingleInstance::OnDestroy();
}

std::vector<std::shared_ptr<Item>> ItemPurchaseController::GetItemFamily(const Item& item) {
  return ItemFamily::Members(item);
}

std::shared_ptr<Item> ItemPurchaseController::GetFirstUnlockedItem(const std::shared_ptr<Item>& item) {
  return ItemFamily::FirstUnlocked(item);
}

void ItemPurchaseController::ShowAvailableItems(const std::shared_ptr<Item>& item) {
  if (!item) return;
  std::vector<std::shared_ptr<Item>> family = GetItemFamily(*item);
  if (family.empty()) return;
  if (popupPanel) popupPanel->ShowPanel();
  shownItem_ = item;
  itemFamilyName = item->FirstName;
  if (itemFamilyNameLabel) itemFamilyNameLabel->SetText(itemFamilyName);
  for (size_t i = 0; i < OfferedCards && i < purchaseCards.size(); ++i) {
    GameObject* card = purchaseCards[i].get();
    if (!card) continue;
    // A family of four fills cards 0 to 3; cards 4 and 5 get null and are hidden. The draw hook is
    // called for those too, and a false result is logged as an error.
    std::shared_ptr<Item> member = i < family.size() ? family[i] : nullptr;
    card->SetActive(member != nullptr);
    if (!DrawItemPurchaseCard || !DrawItemPurchaseCard(*card, member))
      Log::Error("Item purchase popup: card " + std::to_string(i) + " cannot show an item");
  }
}

}  // namespace slamvik
