/*
 * Turns arrow keys or layout buttons into throws at one of two fixed targets, leaving the flight
 * to the ball. The velocity helper stands apart: it computes and returns a launch without moving
 * anything.
 */
#include "src/shell/dev/test_scene_thrower.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/culture/number_format.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/platform/input.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

void TestSceneThrower::Update() {
  // Left wins if both keys go down in the same frame.
  if (Input::GetKeyDown(KeyCode::LeftArrow))
    ThrowBallAtLefttNet();
  else if (Input::GetKeyDown(KeyCode::RightArrow))
    ThrowBallAtRightNet();
}

void TestSceneThrower::ThrowBallForPoint(bool shootRight) {
  if (!ball) return;
  const Vector2 target = shootRight ? rightNetTarget : leftNetTarget;
  // The deviation is the reverse of accuracy: 1 passes 0, and 0.75 passes 0.25.
  ball->ThrowAtTarget(target, arcMultiplier, 1 - accuracy, ShotDeviation::NormalRandomized, MaxThrowAngle, false);
}

Vector2 ThrowHelperUtility::CalculateVelocityToTarget(Vector2 targetPosition, Vector2 ballOrigin, float arcMultiplier) {
  const float g = std::fabs(PhysicsWorld2D::Get().gravity().y);
  // Both parts divide by this time, so it must not be zero. For an offset of (8, 3), 2 seconds and
  // a gravity of 10, vx is 8 / 1.6 = 5 and vy is 1.5 + 10 = 11.5.
  const float t = arcMultiplier;
  const float vx = Mathf::Clamp((targetPosition.x - ballOrigin.x) / (0.8f * t), -MaxLaunchSpeed, MaxLaunchSpeed);
  const float vy = Mathf::Clamp((targetPosition.y - ballOrigin.y) / t + 0.5f * g * t, -MaxLaunchSpeed, MaxLaunchSpeed);
  if (GameplayController* gc = GameplayController::Current(); gc && gc->debugging)
    Log::Info("Thrown with velocity X: " + Culture::FormatNumber(vx, "0.0") + " Y: " +
              Culture::FormatNumber(vy, "0.0") + " :: " + Culture::FormatNumber(Time::time(), "0.00") + " seconds");
  return {vx, vy};
}

}  // namespace slamvik
