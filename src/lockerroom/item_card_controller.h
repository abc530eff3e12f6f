#pragma once
// The card of one catalogue item: the item's layered drawing (a drawer made from the
// template "Prefabs/UI<Kind>" under `itemDrawerContainer`), its name, its price by purchase
// currency and whether the user owns it. Callers set `item` and the flags and call Draw().
// Off-screen cards may hide themselves (culling by their four corners).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/profile/item_type.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class ItemCardController : public Component {
 public:
  static constexpr const char* FreeText = "FREE!";
  // Where a pack card places an accessory-set drawer, and how large.
  static constexpr Vector3 PackAccessoryPosition{14, 59, 0};
  static constexpr float PackAccessoryScale = 1.197f;
  static constexpr float ParticleEffectScale = 40;
  static constexpr float ParticleEffectSeconds = 3;
  // Above this luminance a card colour is taken as white and leaves the background alone.
  static constexpr float WhiteLuminance = 0.9f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void Reload();
  virtual void ToggleValueChanged(bool value);
  virtual void Draw();
  void DrawItem(std::shared_ptr<Item> newItem);
  virtual void SetLockedStatus();
  void DrawLabel(const std::string& typeName);
  void DrawBackground();
  // A card colour on the trim and, darker, on the shadow; near white leaves both as they are.
  static void TintBackground(int cardColor, ui::Image* trim, ui::Image* shadow);
  void PlayParticleEffect();
  ui::RectTransform* GetRectTransform();
  // Whether the profile owns the item; false without a game-data holder.
  static bool IsUnlocked(const Item& item);
  // "Jersey", "Pants", ... as the catalogue's classes are named; "" for none.
  static std::string ItemClassName(const Item& item);
  // Thousands separators, nothing for 0 ("#,#").
  static std::string PriceText(int amount);
  static bool CardCollectionMode();

  bool Debugging = false;
  std::shared_ptr<Item> item;
  int variant = 1;
  bool isPackCard = false;
  std::vector<Ref<ui::Image>> itemImages;
  bool forceGrayscale = false, autoToggleOff = false;
  bool dynamicCulling = false, onlyCullItem = false, cullingEnabled = true;
  Ref<GameObject> itemDrawerContainer, itemLabelContainer;
  Ref<ui::Text> itemLabel, itemBrandLabel;
  Ref<GameObject> lockedObj;
  Ref<ui::Button> button;
  Ref<GameObject> lockedOverlay, selectButton;
  Ref<ui::Text> purchaseCost;
  Ref<GameObject> particleEffectHolder;
  std::shared_ptr<const Template> particleEffectPrefab;
  Ref<GameObject> particleEffect;
  Ref<GameObject> gold, gem, advert;
  Ref<ui::Image> bgTrim, bgShadow;
  Event<ItemCardController*> OnSelected, OnLockClicked, OnUnlocked, OnToggled;
  Ref<ui::RectTransform> rectTransform;
  Rect screenBounds;
  std::array<Vector3, 4> objectCorners{};
  Ref<Camera> mainCamera;
  int visibleCorners = 0;
  Vector2 tempScreenSpaceCorner;
  bool prevValue = false;
  bool initialized = false;
  bool ReloadOnStart = true;

  // Kept do-nothing operations other screens call.
  void Click() {}
  void SelectItem() {}
  void DrawPerks() {}
  void DrawBottomPanel() {}
  void UpdateItemTransform() {}
  void SetSelectable() {}
  void SetColors() {}
  void SetToggleColors() {}

  static constexpr auto CardJsonFields() {
    return std::tuple{JsonField{"isPackCard", &ItemCardController::isPackCard},
                      JsonField{"dynamicCulling", &ItemCardController::dynamicCulling},
                      JsonField{"onlyCullItem", &ItemCardController::onlyCullItem},
                      JsonField{"cullingEnabled", &ItemCardController::cullingEnabled},
                      JsonField{"ReloadOnStart", &ItemCardController::ReloadOnStart}};
  }
  static auto CardLayoutRefs() {
    return std::tuple{ui::LayoutRef{"itemDrawerContainer", &ItemCardController::itemDrawerContainer},
                      ui::LayoutRef{"itemLabel", &ItemCardController::itemLabel},
                      ui::LayoutRef{"itemBrandLabel", &ItemCardController::itemBrandLabel},
                      ui::LayoutRef{"button", &ItemCardController::button},
                      ui::LayoutRef{"lockedOverlay", &ItemCardController::lockedOverlay},
                      ui::LayoutRef{"selectButton", &ItemCardController::selectButton},
                      ui::LayoutRef{"purchaseCost", &ItemCardController::purchaseCost},
                      ui::LayoutRef{"particleEffectHolder", &ItemCardController::particleEffectHolder},
                      ui::LayoutRef{"gold", &ItemCardController::gold},
                      ui::LayoutRef{"gem", &ItemCardController::gem},
                      ui::LayoutRef{"advert", &ItemCardController::advert},
                      ui::LayoutRef{"bgTrim", &ItemCardController::bgTrim},
                      ui::LayoutRef{"bgShadow", &ItemCardController::bgShadow}};
  }
  static constexpr auto JsonFields() { return CardJsonFields(); }
  static auto LayoutRefs() { return CardLayoutRefs(); }

 protected:
  // Shows the owned state on the overlay and the drag.
  void ShowOwned(bool owned);
  void CountVisibleCorners();
};

}  // namespace slamvik
