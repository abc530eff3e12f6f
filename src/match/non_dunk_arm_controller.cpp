/*
 * Steers the free arm through two states: CollectArm waits for the arm to swing near the target
 * angle, then MatchRotation holds it there. FixedUpdate makes the switch, and a grab by another
 * player clears both.
 */
#include "src/match/non_dunk_arm_controller.h"

#include <cmath>

#include "engine/physics/rigidbody_2d.h"
#include "src/match/player_motor.h"

namespace slamvik {

void NonDunkArmController::Start() {
  if (transform().localScale().x >= 0) rotationOffset = -rotationOffset;
}

void NonDunkArmController::BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwner, GameObject*) {
  if (newOwner != motor.get()) {
    CollectArm = false;
    MatchRotation = false;
    // Nobody reads it yet, but a player whose ball was taken no longer has it.
    hasBall = false;
    if (NonDunkArm) NonDunkArm->SetFreezeRotation(false);
  } else {
    hasBall = true;
  }
}

float NonDunkArmController::FindNonDunkArmRot() const {
  if (!NonDunkArm || !HandTransform) return rotationOffset - 90;
  Vector2 d = NonDunkArm->position() - Vector2(HandTransform->transform().position());
  // A hand lying on the arm's body gives a zero vector, whose angle is 0, so the result equals the
  // fallback above.
  d = d.magnitude() < 1e-5f ? Vector2::zero() : d.normalized();
  return std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90 + rotationOffset;
}

void NonDunkArmController::FixedUpdate() {
  if (!NonDunkArm || !NonDunkArm->simulated()) return;
  Transform& arm = NonDunkArm->transform();
  if (CollectArm) {
    // Angles wrap at 360: a target of 2 and an arm at 358 differ by 356, which counts as 4 degrees
    // apart.
    float diff = std::fmod(std::fabs(FindNonDunkArmRot() - arm.eulerAngles().z), 360.0f);
    if (diff <= MatchSlack || diff >= 360 - MatchSlack) {
      MatchRotation = true;
      NonDunkArm->SetFreezeRotation(true);
      CollectArm = false;
    }
  }
  if (MatchRotation) {
    Vector3 e = arm.eulerAngles();
    arm.SetEulerAngles({e.x, e.y, FindNonDunkArmRot()});
  }
}

}  // namespace slamvik
