#pragma once
// Draws a pair of boots from the sprite named by the boots' short code, with a dark copy
// of it under the lock.

#include "src/lockerroom/ui_item_controller.h"

namespace slamvik {

class UIBootsController final : public UIItemController {
 public:
  static constexpr Color LockedShade{0, 0, 0, 0.95f};

  void Draw() override;

  std::shared_ptr<const Sprite> spriteBase;

  static auto LayoutRefs() { return DrawerLayoutRefs(); }
  static constexpr auto JsonFields() { return DrawerJsonFields(); }
};

}  // namespace slamvik
