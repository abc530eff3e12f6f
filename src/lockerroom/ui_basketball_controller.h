#pragma once
// Draws a basketball: its sprite on "Ball", the shine sweep on a golden ball, and, when
// asked, the ball's idle effect from the catalogue under `particleEffectContainer`.

#include <memory>

#include "engine/core/routine.h"
#include "src/lockerroom/ui_item_controller.h"
#include "src/profile/basketball.h"

namespace slamvik {

class UIBasketballController final : public UIItemController {
 public:
  static constexpr const char* IdleEffectSuffix = "_Idle";

  void OnEnable() override;
  void Start() override;
  void Draw() override;

  std::shared_ptr<const Sprite> spriteBase;
  bool drawOnEnable = false;
  // Two effects on "Ball" switched on and off: the golden tint and the additive shine sweep.
  Ref<GameObject> goldEffect, shineEffect;
  bool drawParticleEffect = false;
  Ref<GameObject> particleEffectContainer;
  std::shared_ptr<Basketball> basketball;

  static auto LayoutRefs() {
    return std::tuple_cat(
        DrawerLayoutRefs(),
        std::tuple{ui::LayoutRef{"goldEffect", &UIBasketballController::goldEffect},
                   ui::LayoutRef{"shineEffect", &UIBasketballController::shineEffect},
                   ui::LayoutRef{"particleEffectContainer", &UIBasketballController::particleEffectContainer}});
  }
  static constexpr auto JsonFields() {
    return std::tuple_cat(DrawerJsonFields(),
                          std::tuple{JsonField{"drawOnEnable", &UIBasketballController::drawOnEnable},
                                     JsonField{"drawParticleEffect", &UIBasketballController::drawParticleEffect}});
  }

 private:
  // A golden ball gets its shine two frame ends later (and keeps one it has); any other
  // ball loses its shine.
  void ApplyShineRule();
  Routine SwitchShineOnLater();
  void AddIdleEffect();
};

}  // namespace slamvik
