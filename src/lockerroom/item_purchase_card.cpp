/*
 * Draws one family member in the purchase popup and answers its two buttons. Draw picks the
 * drawer, the buttons and the price, and also settles purchaseCurrency, which PurchaseItem reads
 * later, so the item must be set and drawn before a press. For an advert purchase the request flag
 * and the waiting overlay go up together, and both are cleared when the advert completes or fails.
 * ConnectItemPurchaseCards lets the profile's code fill these cards through a hook.
 */
#include "src/lockerroom/item_purchase_card.h"

#include "engine/culture/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/locker_room_equipping.h"
#include "src/lockerroom/ui_boots_controller.h"
#include "src/lockerroom/ui_emblem_controller.h"
#include "src/lockerroom/ui_jersey_controller.h"
#include "src/lockerroom/ui_pants_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/item_purchase_hooks.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/waiting_panel_controller.h"

namespace slamvik {

namespace {
// The advert events carry their type as an int, so the enum value is converted once for comparing.
constexpr int ItemAdvert = static_cast<int>(AdManager::RewardAdType::Item);

void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void ItemPurchaseCard::Awake() {
  auto advertAnswered = [this](int adType) {
    // The advert events are shared, so a card ignores answers for other advert types and those it
    // did not ask for; otherwise it could end a wait begun elsewhere.
    if (adType != ItemAdvert || !rewardAdRequested) return;
    rewardAdRequested = false;
    if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StopWaiting();
  };
  Listen(AdManager::OnRewardAdCompleted, advertAnswered);
  Listen(AdManager::OnRewardAdFailed, advertAnswered);
}

void ItemPurchaseCard::Draw() {
  // The kind is matched to these positions further down, so the order matters. All four are hidden
  // first, because a reused card may still show a drawer of another kind.
  UIItemController* drawers[] = {uiJersey.get(), uiPants.get(), uiBoots.get(), uiEmblem.get()};
  for (UIItemController* drawer : drawers)
    if (drawer) drawer->gameObject().SetActive(false);
  if (!item) return;
  const bool owned = ItemCardController::IsUnlocked(*item);
  Show(purchasedTick, owned);
  Show(selectButtonGo, owned);
  Show(buyButtonGo, !owned);
  const std::string kind = ItemCardController::ItemClassName(*item);
  UIItemController* drawer = kind == "Jersey"   ? drawers[0]
                             : kind == "Pants"  ? drawers[1]
                             : kind == "Boots"  ? drawers[2]
                             : kind == "Emblem" ? drawers[3]
                                                : nullptr;
  if (drawer) {
    drawer->gameObject().SetActive(true);
    drawer->item = item;
    drawer->Draw();
  }
  if (variantNameLabel) variantNameLabel->SetText(engine::Culture::ToUpper(item->SecondName));
  // Without a catalogue the currency keeps its last value, which is coins on a new card.
  if (ItemCollection::HasCurrent())
    purchaseCurrency = ItemCollection::Current()->ItemPurchaseSettings.GetPurchaseCurrency(*item);
  const bool byAdvert = purchaseCurrency == ItemPurchaseSettings::PurchaseCurrency::advert;
  // Cash shows the gem sprite, and whatever is neither advert nor cash falls back to the coin.
  if (currencyIcon)
    currencyIcon->SetSprite(byAdvert                                                           ? advert
                            : purchaseCurrency == ItemPurchaseSettings::PurchaseCurrency::cash ? gem
                                                                                               : coin);
  Show(advertText, byAdvert);
  // A cost of 0 in coins or cash leaves the label empty, as PriceText writes nothing for 0;
  // "FREE!" appears for adverts alone.
  if (itemCostLabel) itemCostLabel->SetText(byAdvert ? FreeText : ItemCardController::PriceText(item->UnlockCost));
}

void ItemPurchaseCard::PurchaseItem() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!item || !holder) return;
  // An owned member has no buy button; a press that slips through buys nothing twice.
  if (holder->CheckItemUnlocked(*item)) return;
  holder->PurchaseItem(item);
  // Purchases in other currencies have no advert to wait for and end here.
  if (purchaseCurrency != ItemPurchaseSettings::PurchaseCurrency::advert) return;
  // This flag is what lets the advert's answer take the overlay down; without it the answer would
  // be ignored and the overlay would stay up.
  rewardAdRequested = true;
  if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StartWaiting();
}

void ItemPurchaseCard::SelectItem() {
  if (!item) return;
  if (LockerRoomEquipping* menu = LockerRoomEquipping::Current()) menu->VariantSelected(item);
}

void ConnectItemPurchaseCards() {
  // The result tells the caller whether the object carried such a card and was drawn.
  DrawItemPurchaseCard = [](GameObject& go, const std::shared_ptr<Item>& item) {
    auto* card = go.GetComponent<ItemPurchaseCard>();
    if (!card) return false;
    card->item = item;
    card->Draw();
    return true;
  };
}

}  // namespace slamvik
