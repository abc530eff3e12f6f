#pragma once
// Draws an accessory set: arm and leg accessories and the socks, each in its colour.

#include "src/lockerroom/ui_item_controller.h"

namespace slamvik {

class UIAccessorySetController final : public UIItemController {
 public:
  void Draw() override;

  std::shared_ptr<const Sprite> leftArmSprite, rightArmSprite, leftLegSprite, rightLegSprite, sockSprite;

  static auto LayoutRefs() { return DrawerLayoutRefs(); }
  static constexpr auto JsonFields() { return DrawerJsonFields(); }
};

}  // namespace slamvik
