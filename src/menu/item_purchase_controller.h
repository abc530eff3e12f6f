#pragma once
// The item-purchase popup: every variant of one item family (all jerseys of one name, say)
// as purchase cards, six at most. The locker room opens it for a variant the user does not
// own (through the profile's ShowItemPurchase, which this popup sets while it lives); a
// purchase redraws it, so the bought card turns owned.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class PopupPanelController;

class ItemPurchaseController final : public SingleInstance<ItemPurchaseController> {
 public:
  // The cards offered; a larger family shows its first six.
  static constexpr size_t OfferedCards = 6;

  void Awake() override;
  // Listens to unlocks from the scene's start.
  void Start() override;
  void OnDestroy() override;

  // Opens the popup on the item's family; nothing for a kind without families.
  void ShowAvailableItems(const std::shared_ptr<Item>& item);
  static std::vector<std::shared_ptr<Item>> GetItemFamily(const Item& item);
  // The member the locker room lists for the item's family.
  static std::shared_ptr<Item> GetFirstUnlockedItem(const std::shared_ptr<Item>& item);

  std::vector<Ref<GameObject>> purchaseCards;
  Ref<PopupPanelController> popupPanel;
  Ref<ui::Text> itemFamilyNameLabel;
  std::string itemFamilyName;

  static auto LayoutRefs() {
    using C = ItemPurchaseController;
    return std::tuple{ui::LayoutRef{"purchaseCards", &C::purchaseCards}, ui::LayoutRef{"popupPanel", &C::popupPanel},
                      ui::LayoutRef{"itemFamilyNameLabel", &C::itemFamilyNameLabel}};
  }

 private:
  std::shared_ptr<Item> shownItem_;  // the family on show, for the unlock notice
};

}  // namespace slamvik
