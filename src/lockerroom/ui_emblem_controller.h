#pragma once
// Draws a team emblem: its colour variant, else its first variant, else its plain sprite.
// The catalogue's "DEFAULT" emblem turns the drawer grey for good.

#include "src/lockerroom/ui_item_controller.h"

namespace slamvik {

class UIEmblemController final : public UIItemController {
 public:
  enum class Offset { None = 0, Card = 1, Pivot = 2, Loading = 3 };
  static constexpr Color DefaultEmblemGrey{0.5f, 0.5f, 0.5f, 1};
  static constexpr Color LockedShade{0, 0, 0, 0.95f};

  void OnEnable() override;
  void Draw() override;

  int variant = 0;
  std::shared_ptr<const Sprite> spriteBase;
  Color emblemColor{1, 1, 1, 1};
  bool drawFlipped = false;
  bool drawOnEnable = false;
  Offset offsetType = Offset::None;

  static auto LayoutRefs() { return DrawerLayoutRefs(); }
  static constexpr auto JsonFields() {
    return std::tuple_cat(DrawerJsonFields(), std::tuple{JsonField{"variant", &UIEmblemController::variant},
                                                         JsonField{"emblemColor", &UIEmblemController::emblemColor},
                                                         JsonField{"drawFlipped", &UIEmblemController::drawFlipped},
                                                         JsonField{"drawOnEnable", &UIEmblemController::drawOnEnable}});
  }

 private:
  void ApplyFlip();
};

}  // namespace slamvik
