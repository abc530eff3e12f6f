#include "src/match/head_look_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/motion_tweens.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"

namespace slamvik {

namespace {
BasketBallController* MatchBall() {
  GameplayController* gc = GameplayController::Current();
  return gc ? gc->ballRef.get() : nullptr;
}
}  // namespace

void HeadLookController::Start() {
  Vector3 s = transform().localScale();
  initialHeadSizeX = s.x;
  initialHeadSizeY = s.y;
  targetHeadSizeX = initialHeadSizeX;
}

void HeadLookController::FixedUpdate() {
  PlayerMotor* m = motor;
  if (!m || !MatchBall()) return;
  if (m->hasBall) {
    if (lookingBack) SetLookDirection(false);
    return;
  }
  // Behind the player: to the right of one facing left, to the left of one facing right.
  SetLookDirection(BallToTheRight() == m->facingLeft);
}

bool HeadLookController::BallToTheRight() const {
  BasketBallController* ball = MatchBall();
  return ball && ball->transform().position().x > transform().position().x;
}

void HeadLookController::SetLookDirection(bool lookBack) {
  if (lookBack == lookingBack) return;
  MotionTweens::Kill(&gameObject());
  lookingBack = lookBack;
  targetHeadSizeX = lookBack ? -initialHeadSizeX : initialHeadSizeX;
  transform().SetLocalScale({targetHeadSizeX, initialHeadSizeY, transform().localScale().z});
  ResetHeadScale();
}

void HeadLookController::BounceHeadScale(float scale) {
  if (initialHeadSizeX == 0 || initialHeadSizeY == 0 || scale == 1) return;
  MotionTweens::Kill(&gameObject());
  transform().SetLocalScale({targetHeadSizeX * scale, initialHeadSizeY * scale, transform().localScale().z});
  ResetHeadScale();
}

void HeadLookController::ResetHeadScale() {
  Vector3 rest{targetHeadSizeX, initialHeadSizeY, transform().localScale().z};
  MotionTweens::Scale(transform(), rest, ScaleSeconds).SetEase(Ease::OutBounce);
}

}  // namespace slamvik
