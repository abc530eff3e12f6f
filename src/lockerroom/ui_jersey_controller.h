#pragma once
// Draws a jersey: its overlays masked to the jersey's shape, its rings and, on a kit
// jersey, the team emblem, the logo in the number colour and the number "99".

#include <memory>

#include "src/lockerroom/ui_item_controller.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

// How contour layers are derived from an item colour (template values).
struct ContourAdjustments {
  float contourBrightness = -0.2f;
  float contourAlpha = 0.2f;
  float contourHue = 0, contourSaturation = 0, contourValue = 0;
};

class UIJerseyController final : public UIItemController, public ContourAdjustments {
 public:
  static constexpr const char* KitNumber = "99";

  void Draw() override;

  Ref<ui::Image> slamvikLogo;
  Ref<ui::Text> playerNumberLabel;
  int playerNumber = 0;
  std::shared_ptr<const Sprite> overlaySprite, bodyOverlaySprite, emblemSprite;

  static auto LayoutRefs() {
    return std::tuple_cat(DrawerLayoutRefs(),
                          std::tuple{ui::LayoutRef{"slamvikLogo", &UIJerseyController::slamvikLogo},
                                     ui::LayoutRef{"playerNumberLabel", &UIJerseyController::playerNumberLabel}});
  }
  static constexpr auto JsonFields() {
    return std::tuple_cat(DrawerJsonFields(),
                          std::tuple{JsonField{"playerNumber", &UIJerseyController::playerNumber},
                                     JsonField{"contourBrightness", &UIJerseyController::contourBrightness},
                                     JsonField{"contourAlpha", &UIJerseyController::contourAlpha}});
  }
};

}  // namespace slamvik
