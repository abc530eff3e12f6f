/*
 * Shows one item as a card: its drawing, name, price and whether the user owns it. The item has to
 * be set before a draw, which swaps the old drawing for one made from a template chosen by the
 * item's class, then sets the currency and price, and last the locked state. A card draws itself
 * on start when ReloadOnStart is set, and later unlock events refresh just the locked state. Each
 * frame, if dynamic culling is on, the card counts its corners on screen and can hide its
 * contents.
 */
#include "src/lockerroom/item_card_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/culture/number_format.h"
#include "engine/culture/text_case.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/ui_item_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"

namespace slamvik {

namespace {
constexpr float BackgroundShade = -0.2f;
// Has to give the same strings as ItemClassName: Awake compares the two to tell whether an unlock
// event concerns this card.
const char* ItemTypeName(int type) {
  switch (static_cast<ItemType>(type)) {
    case ItemType::Player:
      return "Player";
    case ItemType::Jersey:
      return "Jersey";
    case ItemType::Pants:
      return "Pants";
    case ItemType::Boots:
      return "Boots";
    case ItemType::Emblem:
      return "Emblem";
    case ItemType::AccessorySet:
      return "AccessorySet";
    case ItemType::Basketball:
      return "Basketball";
    case ItemType::Kit:
      return "Kit";
    default:
      return "";
  }
}
}  // namespace

// The string does three jobs: it is matched against ItemTypeName, completes the name of the drawer
// template, and is read by EquipmentMenuController::KindOfClass. A changed spelling has to change
// in all of them.
std::string ItemCardController::ItemClassName(const Item& item) {
  if (dynamic_cast<const Player*>(&item)) return "Player";
  if (dynamic_cast<const Jersey*>(&item)) return "Jersey";
  if (dynamic_cast<const Pants*>(&item)) return "Pants";
  if (dynamic_cast<const Boots*>(&item)) return "Boots";
  if (dynamic_cast<const Emblem*>(&item)) return "Emblem";
  if (dynamic_cast<const AccessorySet*>(&item)) return "AccessorySet";
  if (dynamic_cast<const Basketball*>(&item)) return "Basketball";
  if (dynamic_cast<const Kit*>(&item)) return "Kit";
  return "";
}

std::string ItemCardController::PriceText(int amount) { return Culture::FormatNumber(amount, "#,#"); }

// Without a data holder every item counts as locked.
bool ItemCardController::IsUnlocked(const Item& item) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->CheckItemUnlocked(item);
}

bool ItemCardController::CardCollectionMode() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->GatchSystemEnabled();
}

void ItemCardController::Awake() {
  Listen(MainGameDataHolder::OnItemUnlocked, [this](int itemType, int itemId) {
    // The id alone isn't enough, since items are looked up by type and id together. A match
    // updates the locked state without redrawing the card.
    if (item && item->Id == itemId && ItemClassName(*item) == ItemTypeName(itemType)) SetLockedStatus();
  });
}

void ItemCardController::Start() {
  GetRectTransform();
  screenBounds = Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (ReloadOnStart) Reload();
  // Set last, because Update does no culling until the screen bounds and rect transform have been
  // fetched.
  initialized = true;
}

void ItemCardController::OnDestroy() {
  if (ui::Button* b = button) b->onClick.RemoveAllListeners();
}

void ItemCardController::Reload() {
  if (item) Draw();
}

// A null item keeps the current one and just redraws it.
void ItemCardController::DrawItem(std::shared_ptr<Item> newItem) {
  if (newItem) item = std::move(newItem);
  Draw();
}

// OnToggled is raised for both on and off, and comes before OnSelected, which is raised on
// switching on.
void ItemCardController::ToggleValueChanged(bool value) {
  OnToggled.Raise(this);
  if (value) OnSelected.Raise(this);
}

void ItemCardController::Draw() {
  if (!item) return;
  if (GameObject* container = itemDrawerContainer) {
    for (int k = container->transform().childCount() - 1; k >= 0; --k)
      Destroy(&container->transform().GetChild(k)->gameObject());
    const std::string kind = ItemClassName(*item);
    auto drawerTemplate = Resources::LoadTemplate(std::string(DrawerTemplatePrefix) + kind);
    // A missing template costs the card its drawing and label, but the price and locked state
    // below are still set.
    if (drawerTemplate) {
      GameObject* go = Instantiate(*drawerTemplate, &container->transform());
      if (auto* drawer = go ? go->GetComponent<UIItemController>() : nullptr) {
        drawer->drawGrayscale = false;
        drawer->item = item;
        drawer->Draw();
        DrawLabel(kind);
        if (isPackCard && kind == "AccessorySet") {
          go->transform().SetLocalPosition(PackAccessoryPosition);
          go->transform().SetLocalScale({PackAccessoryScale, PackAccessoryScale, PackAccessoryScale});
        }
      }
    } else {
      Log::Error(Log::Text("ItemCard: no drawer template for ", kind, "; the card shows no drawing"));
    }
  }
  // The price is set when all four parts are assigned. Without a catalogue the currency falls back
  // to coins, and an advert item shows FreeText in place of its UnlockCost.
  if (gold && gem && advert && purchaseCost) {
    ItemCollection* catalogue = ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
    using Currency = ItemPurchaseSettings::PurchaseCurrency;
    const Currency currency = catalogue ? catalogue->ItemPurchaseSettings.GetPurchaseCurrency(*item) : Currency::coins;
    gold->SetActive(currency == Currency::coins);
    gem->SetActive(currency == Currency::cash);
    advert->SetActive(currency == Currency::advert);
    purchaseCost->SetText(currency == Currency::advert ? FreeText : PriceText(item->UnlockCost));
  }
  SetLockedStatus();
}

void ItemCardController::DrawLabel(const std::string&) {
  ui::Text* label = itemLabel;
  if (!label) return;
  const std::string name = Culture::ToUpper(item->FirstName);
  label->SetText(name);
  if (ui::Text* brand = itemBrandLabel) {
    brand->SetText(name);
    brand->gameObject().SetActive(false);
  }
}

void ItemCardController::ShowOwned(bool owned) {
  if (lockedOverlay) lockedOverlay->SetActive(!owned);
  if (auto* drag = GetComponent<DragCard>()) drag->SetEnabled(owned);
}

void ItemCardController::SetLockedStatus() {
  if (!item) return;
  // In card collection mode a card shows as owned whatever the user has unlocked, so its overlay
  // goes and its drag part is enabled.
  ShowOwned(CardCollectionMode() || IsUnlocked(*item));
}

void ItemCardController::TintBackground(int cardColor, ui::Image* trim, ui::Image* shadow) {
  const Color colour = ColorUtils::ColorFromInt(cardColor);
  // Weighs the channels into one brightness: with channels from 0 to 1, pure blue gives 0.114 and
  // white gives 1. A colour above WhiteLuminance leaves the images as they are.
  if (0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > WhiteLuminance) return;
  if (trim) trim->SetColor(colour);
  if (shadow) shadow->SetColor(ColorExtensions::AdjustBrightness(colour, BackgroundShade));
}

void ItemCardController::DrawBackground() {
  if (item) TintBackground(item->CardColor, bgTrim, bgShadow);
}

void ItemCardController::PlayParticleEffect() {
  if (!particleEffectPrefab || !particleEffectHolder) return;
  GameObject* effect = Instantiate(*particleEffectPrefab, &particleEffectHolder->transform());
  if (!effect) return;
  effect->transform().SetLocalScale({ParticleEffectScale, ParticleEffectScale, ParticleEffectScale});
  particleEffect = effect;
  Destroy(effect, ParticleEffectSeconds);
}

ui::RectTransform* ItemCardController::GetRectTransform() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  return rectTransform;
}

// Needs rectTransform to be set, which Update tests before calling. The count starts again from 0
// each time and ends between 0 and 4.
void ItemCardController::CountVisibleCorners() {
  ui::RectTransform* rect = rectTransform;
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  visibleCorners = 0;
  for (int k = 0; k < 4; ++k) {
    objectCorners[static_cast<size_t>(k)] = corners[k];
    tempScreenSpaceCorner = ui::RectTransformUtility::WorldToScreenPoint(mainCamera.get(), corners[k]);
    if (screenBounds.Contains(tempScreenSpaceCorner)) ++visibleCorners;
  }
}

void ItemCardController::Update() {
  if (!initialized || !dynamicCulling || !rectTransform) return;
  CountVisibleCorners();
  // The corners are counted before this test, so visibleCorners stays current while culling is
  // off.
  if (!cullingEnabled) return;
  // One corner on screen is enough to show the card. With onlyCullItem just the drawing is
  // switched, and only when its state differs.
  const bool shown = visibleCorners > 0;
  if (onlyCullItem) {
    if (itemDrawerContainer && itemDrawerContainer->activeSelf() != shown) itemDrawerContainer->SetActive(shown);
  } else if (itemDrawerContainer) {
    // The card's own object keeps running its culling; everything under it follows.
    for (int k = 0; k < transform().childCount(); ++k) transform().GetChild(k)->gameObject().SetActive(shown);
  }
}

}  // namespace slamvik
