#include "src/match/basket_ball_controller.h"

namespace slamvik {

// Like the players' move, the ball's rule comes with its physics.
void BasketBallController::SetRandomBallPositionAfterAppLoseFocus() {}

bool BasketBallController::BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwnerMotor, GameObject* newAttachPoint) {
  if (!newOwnerMotor || !newAttachPoint || Owner.get() == newOwnerMotor) return false;
  PlayerMotor* old = Owner;
  Owner = newOwnerMotor;
  AttachPoint = newAttachPoint;
  if (old) old->OnBallGrabbed(newOwnerMotor, nullptr);
  newOwnerMotor->OnBallGrabbed(newOwnerMotor, this);
  transform().SetParent(&newAttachPoint->transform(), false);
  transform().SetLocalPosition({0, 0, 0});
  return true;
}

}  // namespace slamvik
