#pragma once
// The card of a kit: one of its variants drawn as jersey, pants and boots. The parts the
// user owns stand in front of the lock panel, the others behind it.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/boots.h"
#include "src/profile/jersey.h"
#include "src/profile/kit.h"
#include "src/profile/pants.h"
#include "src/slamvik.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace slamvik {

class UIJerseyController;
class UIPantsController;
class UIBootsController;

class KitCardController final : public Component {
 public:
  void OnDestroy() override;
  void Draw();

  Ref<ui::Button> button;
  std::shared_ptr<Kit> kit;
  int variantIndex = 0;
  Ref<UIJerseyController> uiJerseyController;
  Ref<UIPantsController> uiPantsController;
  Ref<UIBootsController> uiBootsController;
  Ref<GameObject> lockedPanel;
  Ref<ui::Image> bgTrim, bgShadow;
  Ref<ui::Text> kitNameLabel;
  std::shared_ptr<Jersey> jersey;
  std::shared_ptr<Pants> pants;
  std::shared_ptr<Boots> boots;

  static auto LayoutRefs() {
    using K = KitCardController;
    return std::tuple{ui::LayoutRef{"button", &K::button},
                      ui::LayoutRef{"uiJerseyController", &K::uiJerseyController},
                      ui::LayoutRef{"uiPantsController", &K::uiPantsController},
                      ui::LayoutRef{"uiBootsController", &K::uiBootsController},
                      ui::LayoutRef{"lockedPanel", &K::lockedPanel},
                      ui::LayoutRef{"bgTrim", &K::bgTrim},
                      ui::LayoutRef{"bgShadow", &K::bgShadow},
                      ui::LayoutRef{"kitNameLabel", &K::kitNameLabel}};
  }
};

}  // namespace slamvik
