/*
 * Moves the arm between two states, free and hanging, with m_attached telling FixedUpdate which
 * one applies. attachArmToNet pushes the body back, ties the hand to the hoop through the hinge
 * and makes the arm heavy and damped; FixedUpdate then keeps the joint, the arm and the body
 * together at each physics step. Detach has to follow, as it restores the arm's mass and drag and
 * frees the hinge.
 */
#include "src/match/dunk_arm_controller.h"

#include "engine/core/random.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/net_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_motor.h"

namespace slamvik {

namespace {
constexpr float DunkPush = 2;  // units per second away from the basket
constexpr float HangingArmMass = 20, HangingArmDrag = 10;
constexpr float FreeArmMass = 1, FreeArmDrag = 0;
// Where the free arm's bone goes for a two-handed dunk, on its shoulder.
constexpr Vector3 TwoHandBonePosition{0.182f, 0.382f, 0};
constexpr float TwoHandBoneAngle = -127.856f;
}  // namespace

void DunkArmController::Start() {
  m_attached = false;
  // Remembers the arm's resting place on the torso, which FixedUpdate reapplies while the arm
  // hangs.
  m_TorsoOffset = transform().localPosition();
  if (nonDunkArmRB2D) m_TorsoOffset2 = nonDunkArmRB2D->transform().localPosition();
}

void DunkArmController::GrabBall(BasketBallController* bbController) {
  if (!bbController || !motor || !myHandTransform) return;
  // The ball may refuse, for which the hands must stay as they are, so they are redrawn only after
  // it accepts.
  if (!bbController->BasketBallCollider_OnBallGrabbed(motor, myHandTransform)) return;
  // The ball hand (the front one) opens round the ball.
  if (PlayerCharacterSpriteController* look = motor->playerCharacterSpriteController)
    look->DrawCharacterHands(HandPose::Open, HandPose::Closed);
}

// A hinge's connected anchor is in the connected body's own space, or in world space when there is
// no such body. The body must therefore be set on the hinge before this is called.
Vector2 DunkArmController::ConnectedAnchorOf(Vector2 worldPoint) const {
  Rigidbody2D* basket = ArmToBasketHinge ? ArmToBasketHinge->connectedBody() : nullptr;
  return basket ? basket->GetPoint(worldPoint) : worldPoint;
}

void DunkArmController::attachArmToNet(NetController* netAnchor) {
  GameObject* hoop = netAnchor ? netAnchor->hoopAnchor.get() : nullptr;
  if (!hoop || !ArmRB2D || !ArmToBasketHinge) return;
  if (BodyRB2D && motor) {
    Vector2 v = BodyRB2D->velocity();
    // Facing left, a horizontal speed of -3 becomes -1; facing right, 3 becomes 1. The vertical
    // speed is kept.
    BodyRB2D->SetVelocity({v.x + (motor->facingLeft ? DunkPush : -DunkPush), v.y});
  }
  currentAttachedAnchor = hoop;
  Vector2 at = hoop->transform().position();
  ArmToBasketHinge->SetConnectedBody(hoop->GetComponentInParent<Rigidbody2D>());
  // The hand hangs on the rim: the hinge's own point is the hand.
  Vector2 hand = myHandTransform ? Vector2(myHandTransform->transform().position()) : at;
  ArmToBasketHinge->SetAnchor(ArmRB2D->GetPoint(hand));
  ArmToBasketHinge->SetConnectedAnchor(ConnectedAnchorOf(at));
  ArmToBasketHinge->SetEnabled(true);
  ArmRB2D->SetMass(HangingArmMass);
  ArmRB2D->SetDrag(HangingArmDrag);
  // With the default chance of 0.25, a draw of 0.2 makes the dunk two-handed and 0.6 does not.
  if (Random::value() <= twoHandDunkChance) {
    twoHandedDunk = true;
    // The free arm leaves the simulation so that physics doesn't fight the pose set here and in
    // FixedUpdate.
    if (nonDunkArmRB2D) nonDunkArmRB2D->SetSimulated(false);
    if (nonDunkArmBone) {
      nonDunkArmBone->transform().SetLocalPosition(TwoHandBonePosition);
      nonDunkArmBone->transform().SetLocalEulerAngles({0, 0, TwoHandBoneAngle});
    }
  }
  m_attached = true;
  if (GameplayController* gc = GameplayController::Current(); gc && motor) gc->AddDunk(!motor->facingLeft);
}

void DunkArmController::FixedUpdate() {
  if (!ArmRB2D || !ArmRB2D->simulated() || !m_attached) return;
  if (BodyRB2D) {
    Vector2 toArm = ArmRB2D->position() - BodyRB2D->position();
    // The force is the offset itself, so it grows with distance: a body 1 unit below the arm is
    // pulled up with a force of 1, and one 0.5 below is left alone.
    if (toArm.magnitude() > PullDistance) BodyRB2D->AddForce(toArm);
  }
  if (currentAttachedAnchor && ArmToBasketHinge && ArmToBasketHinge->enabled()) {
    // Recomputed at each step, so the joint follows the hoop anchor if it moves relative to its
    // body.
    ArmToBasketHinge->SetConnectedAnchor(ConnectedAnchorOf(currentAttachedAnchor->transform().position()));
    transform().SetLocalPosition(m_TorsoOffset);
    if (twoHandedDunk && nonDunkArm) {
      Vector3 e = transform().eulerAngles();
      // The free arm copies this arm's rotation, turned by rotationOffset around z, so both reach
      // up together.
      nonDunkArm->transform().SetEulerAngles({e.x, e.y, e.z + rotationOffset});
    }
  }
}

// Undoes the hanging state piece by piece, each behind its own null check, so a missing part
// doesn't keep the others from being released.
void DunkArmController::Detach() {
  twoHandedDunk = false;
  if (ArmRB2D) {
    ArmRB2D->SetMass(FreeArmMass);
    ArmRB2D->SetDrag(FreeArmDrag);
  }
  if (ArmToBasketHinge) {
    ArmToBasketHinge->SetConnectedBody(nullptr);
    ArmToBasketHinge->SetConnectedAnchor({0, 0});
    ArmToBasketHinge->SetEnabled(false);
  }
  if (nonDunkArmRB2D) nonDunkArmRB2D->SetSimulated(true);
  m_attached = false;
  currentAttachedAnchor = nullptr;
}

}  // namespace slamvik
