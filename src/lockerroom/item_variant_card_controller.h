#pragma once
// One small card of the variant panel: an item variant (a jersey, pants, boots or emblem of
// the family shown) or a kit's variant, drawn with its name, locked or not, and a tick on the
// active one.

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/profile/kit.h"
#include "src/slamvik.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace slamvik {

class UIJerseyController;
class UIPantsController;
class UIBootsController;
class UIEmblemController;

class ItemVariantCardController final : public Component {
 public:
  // An emblem variant's label: this and its second name ("v.2").
  static constexpr const char* EmblemVariantPrefix = "v.";

  void Draw();
  // Shows or hides the tick of the active variant.
  void SetActive(bool active);

  Ref<ui::Text> itemNameLabel;
  Ref<ui::Button> button;
  Ref<GameObject> itemPanel, lockedPanel, activeTick;
  Ref<UIJerseyController> uiJersey;
  Ref<UIPantsController> uiPants;
  Ref<UIBootsController> uiBoots;
  Ref<UIEmblemController> uiEmblem;
  std::shared_ptr<Item> item;     // an item variant, or
  std::optional<KitVariant> kit;  // a kit's variant
  bool unlocked = false;

  static auto LayoutRefs() {
    using C = ItemVariantCardController;
    return std::tuple{ui::LayoutRef{"itemNameLabel", &C::itemNameLabel},
                      ui::LayoutRef{"button", &C::button},
                      ui::LayoutRef{"itemPanel", &C::itemPanel},
                      ui::LayoutRef{"lockedPanel", &C::lockedPanel},
                      ui::LayoutRef{"activeTick", &C::activeTick},
                      ui::LayoutRef{"uiJersey", &C::uiJersey},
                      ui::LayoutRef{"uiPants", &C::uiPants},
                      ui::LayoutRef{"uiBoots", &C::uiBoots},
                      ui::LayoutRef{"uiEmblem", &C::uiEmblem}};
  }

 private:
  void HideDrawers();
  void DrawVariant(Component* drawer, const std::string& label);
};

}  // namespace slamvik
