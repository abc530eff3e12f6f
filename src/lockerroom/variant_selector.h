#pragma once
// The narrow variant panel beside the locker room's lists. A pressed list card of a family
// lists its variants as small cards, a pressed kit card its colourways; the active one is
// ticked and equipped, a second press on the same card steps to the next. A variant the user
// does not own opens the purchase popup. The panel widens from 70 to 400 to show itself.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"
#include "src/slamvik.h"

namespace engine::ui {
class RectTransform;
}

namespace slamvik {

class ItemCardController;
class ItemVariantCardController;
class KitCardController;

class VariantSelector final : public Component {
 public:
  // The panel's width closed and shown.
  static constexpr float ClosedWidth = 70;
  static constexpr float ShownWidth = 400;

  // Listens to unlocks while it lives; the equipment menu takes the selections.
  void Awake() override;

  // A list card pressed, of a kind of item; a kit card pressed.
  void ShowKitVariants(ItemCardController* card, ItemType kind);
  void ShowKitVariants(KitCardController* kitCard);
  // Ticks the card at `index` (0 past the end; a negative index changes nothing) and shows
  // its variant on the pressed card.
  void UpdateActiveVariant(int index);
  void VariantSelected(ItemVariantCardController* card);
  void KitVariantSelected(ItemVariantCardController* card);
  void ShowPanel();
  void HidePanel();
  void SetWidth(float width);
  // A variant the panel may list: not exclusive, or owned.
  static bool CheckDrawItem(const Item& item);
  // A kit variant is unlocked when its jersey, pants and boots are all owned.
  static bool CheckKitUnlocked(const KitVariant& variant);

  int activeVariant = 0;
  std::shared_ptr<const Template> variantPrefab;
  float transitionSpeed = 0.2f;  // seconds
  Event<std::shared_ptr<Item>> OnVariantSelected;
  Event<KitVariant> OnKitVariantSelected;
  std::vector<Ref<ItemVariantCardController>> variantCards;
  Ref<ui::RectTransform> rectTransform;
  // Where the variant cards go; the panel itself when not set.
  Ref<GameObject> variantContainer;
  std::shared_ptr<Kit> currentKit;
  std::string currentKitName;
  bool panelShown = false;
  Ref<ItemCardController> cardController;
  Ref<KitCardController> kitCardController;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"transitionSpeed", &VariantSelector::transitionSpeed}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"variantPrefab", &VariantSelector::variantPrefab},
                      ui::LayoutRef{"rectTransform", &VariantSelector::rectTransform},
                      ui::LayoutRef{"variantContainer", &VariantSelector::variantContainer}};
  }

 private:
  Transform& Container();
  void ClearCards();
  ItemVariantCardController* MakeCard();
  // The variants a list card of that kind shows, in panel order.
  static std::vector<std::shared_ptr<Item>> VariantsOf(const std::shared_ptr<Item>& item, ItemType kind);
  void TweenWidth(float from, float to, std::function<void()> done);
};

}  // namespace slamvik
