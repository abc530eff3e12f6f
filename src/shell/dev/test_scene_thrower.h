#pragma once
// The throw-test scene's thrower: the left arrow throws the ball at the left basket, the right
// arrow at the right one, along the ball's own solved throw. Beside it, the plain launch
// velocity a developer compares against.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "src/match/basket_ball_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class TestSceneThrower final : public Component {
 public:
  // The widest throw angle the thrower allows, degrees.
  static constexpr float MaxThrowAngle = 60;

  Ref<BasketBallController> ball;
  float arcMultiplier = 2;
  float accuracy = 1;
  Vector2 rightNetTarget, leftNetTarget;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"arcMultiplier", &TestSceneThrower::arcMultiplier},
                      JsonField{"accuracy", &TestSceneThrower::accuracy},
                      JsonField{"rightNetTarget", &TestSceneThrower::rightNetTarget},
                      JsonField{"leftNetTarget", &TestSceneThrower::leftNetTarget}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ThrowBallAtLefttNet", &TestSceneThrower::ThrowBallAtLefttNet},
                      ui::LayoutCall{"ThrowBallAtRightNet", &TestSceneThrower::ThrowBallAtRightNet}};
  }

  void Update() override;
  void ThrowBallAtLefttNet() { ThrowBallForPoint(false); }
  void ThrowBallAtRightNet() { ThrowBallForPoint(true); }
  void ThrowBallForPoint(bool shootRight);
};

namespace ThrowHelperUtility {
// Each part clamped to this many units a second.
inline constexpr float MaxLaunchSpeed = 15;
// The launch that reaches `targetPosition` from `ballOrigin` in about `arcMultiplier` seconds
// under the 2D gravity.
Vector2 CalculateVelocityToTarget(Vector2 targetPosition, Vector2 ballOrigin, float arcMultiplier);
}  // namespace ThrowHelperUtility

}  // namespace slamvik
