/*
 * Fills a side panel with small cards for the variants of a pressed item or kit and keeps one of
 * them active. A press on a new family rebuilds the cards; a press on the family already in
 * currentKitName steps activeVariant instead. Both routes go through UpdateActiveVariant, which
 * writes the choice back onto the pressed card, and end in an event that Awake's listeners hand to
 * the equipment menu. Listing an item drops kitCardController and listing a kit drops
 * cardController, which tells the write-back what sort of card it serves.
 */
#include "src/lockerroom/variant_selector.h"

#include <algorithm>

#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/item_variant_card_controller.h"
#include "src/lockerroom/kit_card_controller.h"
#include "src/lockerroom/locker_room_equipping.h"
#include "src/profile/bundle.h"
#include "src/profile/item_family.h"
#include "src/profile/item_purchase_hooks.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
// Without a data holder nothing counts as owned.
bool Owned(const Item& item) {
  const MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->CheckItemUnlocked(item);
}

// The panel's cards stand for the family; only these kinds open it.
bool OpensPanel(ItemType kind) {
  return kind != ItemType::Emblem && kind != ItemType::AccessorySet && kind != ItemType::Basketball;
}
}  // namespace

void VariantSelector::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  // A purchase made from the panel shows the bought variant as owned.
  Listen(MainGameDataHolder::OnItemUnlocked, [this](int, int) {
    if (!panelShown || kitCardController || !cardController || !cardController->item) return;
    // With the name cleared, the call below takes the family for a new one and rebuilds its cards;
    // with the name kept it would step to the next variant.
    currentKitName.clear();
    ShowKitVariants(cardController.get(), Bundle::GetItemType(*cardController->item));
  });
  // The equipment menu equips what the panel selects.
  Listen(OnVariantSelected, [](const std::shared_ptr<Item>& item) {
    if (LockerRoomEquipping* menu = LockerRoomEquipping::Current()) menu->VariantSelected(item);
  });
  Listen(OnKitVariantSelected, [](const KitVariant& variant) {
    if (LockerRoomEquipping* menu = LockerRoomEquipping::Current()) menu->KitVariantSelected(variant);
  });
}

bool VariantSelector::CheckDrawItem(const Item& item) {
  return item.Exclusivity == static_cast<int>(Item::ItemExclusivity::None) || Owned(item);
}

bool VariantSelector::CheckKitUnlocked(const KitVariant& variant) {
  return variant.jersey && variant.pants && variant.boots && Owned(*variant.jersey) && Owned(*variant.pants) &&
         Owned(*variant.boots);
}

Transform& VariantSelector::Container() { return variantContainer ? variantContainer->transform() : transform(); }

void VariantSelector::ClearCards() {
  variantCards.clear();
  Transform& container = Container();
  // Goes by the container's children, not variantCards, because cards of variants the user does
  // not own are never entered in that list.
  for (int i = 0; i < container.childCount(); ++i) Destroy(&container.GetChild(i)->gameObject());
}

ItemVariantCardController* VariantSelector::MakeCard() {
  if (!variantPrefab) return nullptr;
  GameObject* go = Instantiate(*variantPrefab, &Container());
  return go ? go->GetComponent<ItemVariantCardController>() : nullptr;
}

// Jerseys, pants, boots and emblems list the family members that CheckDrawItem lets through;
// accessory sets and basketballs list just the item itself, and other kinds list nothing.
std::vector<std::shared_ptr<Item>> VariantSelector::VariantsOf(const std::shared_ptr<Item>& item, ItemType kind) {
  std::vector<std::shared_ptr<Item>> variants;
  switch (kind) {
    case ItemType::Jersey:
    case ItemType::Pants:
    case ItemType::Boots:
    case ItemType::Emblem:
      for (const auto& member : ItemFamily::Members(*item))
        if (CheckDrawItem(*member)) variants.push_back(member);
      break;
    case ItemType::AccessorySet:
    case ItemType::Basketball:
      variants.push_back(item);
      break;
    default:
      break;
  }
  // In collection mode the unowned variants are dropped too, so they get no card at all.
  if (ItemCardController::CardCollectionMode()) std::erase_if(variants, [](const auto& v) { return !Owned(*v); });
  return variants;
}

void VariantSelector::ShowKitVariants(ItemCardController* card, ItemType kind) {
  if (!card || !card->item) return;
  std::shared_ptr<Item> pressed = card->item;
  // An unowned item goes to the purchase popup and leaves the cards and the current family as they
  // were.
  if (!Owned(*pressed)) {
    if (ShowItemPurchase) ShowItemPurchase(pressed);
    return;
  }
  kitCardController.reset();
  const bool newFamily = pressed->FirstName != currentKitName;
  size_t shownVariants = 0;
  if (newFamily) {
    // Set before UpdateActiveVariant runs, since that redraws this card with the active variant.
    cardController = card;
    currentKitName = pressed->FirstName;
    currentKit.reset();
    ClearCards();
    // Stays -1 when the pressed item gets no owned card; UpdateActiveVariant then does nothing and
    // the first card is selected further down.
    int pressedIndex = -1;
    Ref<VariantSelector> self = this;
    for (const auto& variant : VariantsOf(pressed, kind)) {
      ItemVariantCardController* made = MakeCard();
      if (!made) continue;
      ++shownVariants;
      made->gameObject().SetName(variant->ShortCode);  // found by name, as the list's cards
      made->item = variant;
      made->unlocked = Owned(*variant);
      made->Draw();
      Ref<ItemVariantCardController> madeRef = made;
      if (made->unlocked) {
        // The index counts owned cards only, since locked ones are not added: with a locked
        // variant first and the pressed one second, pressedIndex is 0.
        if (variant == pressed) pressedIndex = static_cast<int>(variantCards.size());
        variantCards.push_back(madeRef);
        if (made->button)
          made->button->onClick.AddListener([self, madeRef] {
            if (self && madeRef) self->VariantSelected(madeRef.get());
          });
      } else if (made->button) {
        made->button->onClick.AddListener([variant] {
          if (ShowItemPurchase) ShowItemPurchase(variant);
        });
      }
    }
    // The previous family's index means nothing here.
    activeVariant = 0;
    UpdateActiveVariant(pressedIndex);
  } else {
    // Past the last card the index wraps: with three cards and the third active, 2 + 1 = 3 becomes
    // 0.
    UpdateActiveVariant(activeVariant + 1);
  }
  // UpdateActiveVariant has kept the index inside the list. This call also raises the event, so a
  // press on the list card equips as a press on a variant card does.
  if (!variantCards.empty()) VariantSelected(variantCards[static_cast<size_t>(activeVariant)].get());
  // Emblems, accessory sets and basketballs are selected without opening the panel; at most they
  // close one left with no owned card.
  if (!OpensPanel(kind)) {
    if (panelShown && variantCards.empty()) HidePanel();
    return;
  }
  if (newFamily && shownVariants > 0 && !panelShown)
    ShowPanel();
  else if (panelShown && variantCards.empty())
    HidePanel();
}

void VariantSelector::ShowKitVariants(KitCardController* kitCard) {
  // Must be gone before UpdateActiveVariant runs, because that looks at cardController first and
  // would write to the item card.
  cardController.reset();
  if (!kitCard || !kitCard->kit) return;
  if (kitCard->kit->FirstName != currentKitName) {
    kitCardController = kitCard;
    currentKit = kitCard->kit;
    currentKitName = currentKit->FirstName;
    ClearCards();
    Ref<VariantSelector> self = this;
    for (const KitVariant& variant : currentKit->Variants) {
      ItemVariantCardController* made = MakeCard();
      if (!made) continue;
      made->kit = variant;
      made->unlocked = CheckKitUnlocked(variant);
      made->Draw();
      if (!made->unlocked) continue;  // a locked colourway's press does nothing
      Ref<ItemVariantCardController> madeRef = made;
      // Locked colourways keep their drawn card but take no index, so positions here can differ
      // from positions in Variants.
      variantCards.push_back(madeRef);
      if (made->button)
        made->button->onClick.AddListener([self, madeRef] {
          if (self && madeRef) self->KitVariantSelected(madeRef.get());
        });
    }
    activeVariant = 0;
    UpdateActiveVariant(0);
  } else {
    UpdateActiveVariant(activeVariant + 1);
  }
  if (!variantCards.empty()) KitVariantSelected(variantCards[static_cast<size_t>(activeVariant)].get());
  // A repeated press also opens a closed panel here, while an item card opens it only for a new
  // family.
  if (!panelShown && !variantCards.empty())
    ShowPanel();
  else if (panelShown && variantCards.empty())
    HidePanel();
}

void VariantSelector::UpdateActiveVariant(int index) {
  if (index < 0) return;
  activeVariant = static_cast<size_t>(index) < variantCards.size() ? index : 0;
  for (size_t i = 0; i < variantCards.size(); ++i)
    if (variantCards[i]) variantCards[i]->SetActive(static_cast<int>(i) == activeVariant);
  if (variantCards.empty()) return;
  ItemVariantCardController* active = variantCards[static_cast<size_t>(activeVariant)].get();
  if (!active) return;
  if (cardController) {
    cardController->item = active->item;
    cardController->Draw();
    // The drag component holds an item of its own, which has to follow or a drag would carry the
    // earlier variant.
    if (auto* drag = cardController->GetComponent<DragCard>()) drag->item = active->item;
  } else if (kitCardController && active->kit && kitCardController->kit) {
    const auto& variants = kitCardController->kit->Variants;
    // The colourway is found by its three parts because card indices skip locked ones: if the
    // second of three is locked, the card at index 1 stands for variantIndex 2.
    auto same = [&](const KitVariant& v) {
      return v.Jersey == active->kit->Jersey && v.Pants == active->kit->Pants && v.Boots == active->kit->Boots;
    };
    auto found = std::find_if(variants.begin(), variants.end(), same);
    if (found != variants.end()) kitCardController->variantIndex = static_cast<int>(found - variants.begin());
    kitCardController->Draw();
  }
}

void VariantSelector::VariantSelected(ItemVariantCardController* card) {
  // A card that is no longer listed is ignored. For a listed one the event comes last, when the
  // pressed card already shows the variant.
  auto at = std::find_if(variantCards.begin(), variantCards.end(), [&](const auto& c) { return c.get() == card; });
  if (!card || at == variantCards.end()) return;
  UpdateActiveVariant(static_cast<int>(at - variantCards.begin()));
  OnVariantSelected.Raise(card->item);
}

// Works as VariantSelected does, but the card must also carry a kit, which the event hands on.
void VariantSelector::KitVariantSelected(ItemVariantCardController* card) {
  auto at = std::find_if(variantCards.begin(), variantCards.end(), [&](const auto& c) { return c.get() == card; });
  if (!card || !card->kit || at == variantCards.end()) return;
  UpdateActiveVariant(static_cast<int>(at - variantCards.begin()));
  OnKitVariantSelected.Raise(*card->kit);
}

void VariantSelector::TweenWidth(float from, float to, std::function<void()> done) {
  // Ends a tween still running for this panel, otherwise opening and closing would both set the
  // width.
  ValueTweens::Kill(this);
  Ref<VariantSelector> self = this;
  auto tween = ValueTweens::Value<float>(this, from, to, transitionSpeed, [self](float w) {
    if (self) self->SetWidth(w);
  });
  if (done) tween.OnComplete(std::move(done));
}

void VariantSelector::ShowPanel() {
  if (panelShown) return;
  Ref<VariantSelector> self = this;
  // panelShown turns true only when the widening has finished; until then HidePanel returns early.
  TweenWidth(ClosedWidth, ShownWidth, [self] {
    if (self) self->panelShown = true;
  });
}

void VariantSelector::HidePanel() {
  if (!panelShown) return;
  // Cleared at once rather than after the narrowing, so a press in the meantime can open the panel
  // again.
  panelShown = false;
  TweenWidth(ShownWidth, ClosedWidth, {});
  cardController.reset();
  kitCardController.reset();
  currentKit.reset();
  // Forgetting the name makes the next press count as a new family, which rebuilds the cards.
  currentKitName.clear();
}

void VariantSelector::SetWidth(float width) {
  if (rectTransform) rectTransform->SetWidth(width);
}

}  // namespace slamvik
