#pragma once
// One card of the item-purchase popup: a family member drawn, its variant name, and either
// a tick with a select button (owned) or its price with a buy button. An advert-priced
// member is "FREE!" and is bought by watching an advert, with the waiting overlay up until
// the advert answers.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/profile/item_purchase_settings.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace slamvik {

class UIJerseyController;
class UIPantsController;
class UIBootsController;
class UIEmblemController;

class ItemPurchaseCard final : public Component {
 public:
  static constexpr const char* FreeText = "FREE!";

  // Listens to the advert service's answers while it lives.
  void Awake() override;
  void Draw();
  // The buy button: spends or asks for the advert (the profile grants).
  void PurchaseItem();
  // The select button: the equipment menu equips it.
  void SelectItem();

  Ref<ui::Image> currencyIcon;
  Ref<ui::Text> itemCostLabel, variantNameLabel;
  Ref<GameObject> buyButtonGo, selectButtonGo, purchasedTick;
  std::shared_ptr<const Sprite> coin, gem, advert;
  Ref<GameObject> advertText;
  Ref<UIJerseyController> uiJersey;
  Ref<UIPantsController> uiPants;
  Ref<UIBootsController> uiBoots;
  Ref<UIEmblemController> uiEmblem;
  std::shared_ptr<Item> item;
  bool rewardAdRequested = false;
  ItemPurchaseSettings::PurchaseCurrency purchaseCurrency = ItemPurchaseSettings::PurchaseCurrency::coins;

  static constexpr auto JsonFields() {
    using C = ItemPurchaseCard;
    return std::tuple{JsonField{"coin", &C::coin}, JsonField{"gem", &C::gem}, JsonField{"advert", &C::advert}};
  }
  static auto LayoutRefs() {
    using C = ItemPurchaseCard;
    return std::tuple{ui::LayoutRef{"currencyIcon", &C::currencyIcon},
                      ui::LayoutRef{"itemCostLabel", &C::itemCostLabel},
                      ui::LayoutRef{"variantNameLabel", &C::variantNameLabel},
                      ui::LayoutRef{"buyButtonGo", &C::buyButtonGo},
                      ui::LayoutRef{"selectButtonGo", &C::selectButtonGo},
                      ui::LayoutRef{"purchasedTick", &C::purchasedTick},
                      ui::LayoutRef{"advertText", &C::advertText},
                      ui::LayoutRef{"uiJersey", &C::uiJersey},
                      ui::LayoutRef{"uiPants", &C::uiPants},
                      ui::LayoutRef{"uiBoots", &C::uiBoots},
                      ui::LayoutRef{"uiEmblem", &C::uiEmblem}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PurchaseItem", &ItemPurchaseCard::PurchaseItem},
                      ui::LayoutCall{"SelectItem", &ItemPurchaseCard::SelectItem}};
  }
};

// Sets the profile's DrawItemPurchaseCard to these cards (the menu's popup fills them).
void ConnectItemPurchaseCards();

}  // namespace slamvik
