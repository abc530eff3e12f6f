#pragma once
// Draws a player's head and shoulders: face by expression, headwear, arm, skin, the jersey
// body and its rings, and the outlines. Used on player cards and the match scoreboard.

#include <vector>

#include "src/lockerroom/ui_jersey_controller.h"
#include "src/profile/jersey.h"
#include "src/profile/player.h"

namespace engine::ui {
class RectTransform;
}

namespace slamvik {

class UIPlayerFaceController final : public UIItemController, public ContourAdjustments {
 public:
  // Where a pivot-offset face sits in its rectangle (canvas units).
  static constexpr Vector3 PivotOffsetPosition{40, -13, 0};
  static constexpr float NeckDarkening = -0.1f;

  void Start() override;
  void Draw() override;
  // Places a sprite ignoring the pose. Colour 0 means transparent. Unlike the other
  // drawers it does not record the image.
  void AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, float posX, float posY,
                           float scaleX, float scaleY, float rotation, int colour, bool flipH, bool flipV) override;
  void AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, float posX, float posY,
                           float scaleX, float scaleY, float rotation, Color colour, bool flipH, bool flipV);

  std::shared_ptr<Jersey> overrideJersey;
  Player::Expression expression = Player::Expression::Normal;
  std::vector<Ref<ui::RectTransform>> faceRectTransforms;
  bool usePivotOffset = false;
  bool drawOnAwake = false;
  bool faceDrawn = false;
  std::shared_ptr<const Sprite> face, faceOutline, headwear, headwearOutline, jerseyOutline, armOutline, armSkin,
      neckSkin, arm, jerseyBody, innerArmRing, outerArmRing, innerNeckRing, outerNeckRing;

  static auto LayoutRefs() {
    return std::tuple_cat(DrawerLayoutRefs(),
                          std::tuple{ui::LayoutRef{"faceRectTransforms", &UIPlayerFaceController::faceRectTransforms}});
  }
  static constexpr auto JsonFields() {
    return std::tuple_cat(DrawerJsonFields(),
                          std::tuple{JsonField{"usePivotOffset", &UIPlayerFaceController::usePivotOffset},
                                     JsonField{"drawOnAwake", &UIPlayerFaceController::drawOnAwake}});
  }

 private:
  // The placing both long forms share. A layer without a sprite keeps the colour given, so a
  // cleared one stays transparent in grey too, rather than an opaque black box.
  void Place(std::string_view child, std::shared_ptr<const Sprite> sprite, Color colour);
  void Place(std::string_view child, const std::shared_ptr<const Sprite>& sprite, int colour);
  std::shared_ptr<Jersey> ChooseJersey(const Player& player) const;
  void SetPivots();
};

}  // namespace slamvik
