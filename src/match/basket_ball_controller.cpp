#include "src/match/basket_ball_controller.h"

#include "engine/physics/rigidbody_2d.h"
#include "src/match/gameplay_controller.h"
#include "src/match/net_controller.h"

namespace slamvik {

namespace {
// Speed of a ball leaving the hoop after a basket, units per second downwards.
constexpr float DropAfterBasketSpeed = 9.0f;
}  // namespace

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
  Del_OnBallGrabbed.Raise(newOwnerMotor);
  return true;
}

InPlayTeam BasketBallController::GetCurrentTeamHolder() const {
  PlayerMotor* holder = Owner;
  if (!holder) return InPlayTeam::None;
  return holder->facingLeft ? InPlayTeam::Right : InPlayTeam::Left;
}

// The dunk and throw callbacks, coins and the holder's rim hang come with the ball work.
void BasketBallController::OnScored(NetController* netReference) {
  scored = true;
  bool dunk = Owner;
  if (dunk) Del_OnDunkScore.Raise(Owner.get());
  else Del_OnThrowScore.Raise(netReference && netReference->GetFacingLeft());
  if (GameplayController* gc = GameplayController::i) gc->OnScored(dunk, 0);
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, -DropAfterBasketSpeed});
}

}  // namespace slamvik
