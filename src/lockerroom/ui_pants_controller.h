#pragma once
// Draws pants: the shorts, legs and belt in their colours and the leg overlay on both sides.

#include "src/lockerroom/ui_jersey_controller.h"

namespace slamvik {

class UIPantsController final : public UIItemController, public ContourAdjustments {
 public:
  void Draw() override;

  Ref<ui::Image> slamvikLogo;

  static auto LayoutRefs() {
    return std::tuple_cat(DrawerLayoutRefs(),
                          std::tuple{ui::LayoutRef{"slamvikLogo", &UIPantsController::slamvikLogo}});
  }
  static constexpr auto JsonFields() { return DrawerJsonFields(); }
};

}  // namespace slamvik
