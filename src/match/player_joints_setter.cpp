/*
 * Works in two passes: the storing pass finds the hinges, and the later pass writes fixed limits
 * to those it found, so without the first pass no hinge changes.
 */
#include "src/match/player_joints_setter.h"

#include "src/match/player_motor.h"

namespace slamvik {

void PlayerJointsSetter::StoreAndSetHinges(bool isStoring, PlayerMotor* pm, GameObject*) {
  if (isStoring) {
    _rightLegJoint = rightLegJoint ? rightLegJoint->GetComponent<HingeJoint2D>() : nullptr;
    _leftLegJoint = leftLegJoint ? leftLegJoint->GetComponent<HingeJoint2D>() : nullptr;
    if (_rightLegJoint) limitsRightLeg = _rightLegJoint->limits();
    if (_leftLegJoint) limitsLeftLeg = _leftLegJoint->limits();
    return;
  }
  // A missing motor counts as facing right.
  bool left = pm && pm->facingLeft;
  // Replaces the limits remembered by the storing pass; the fields then hold what was applied.
  limitsRightLeg = left ? RightLegFacingLeft : RightLegFacingRight;
  limitsLeftLeg = left ? LeftLegFacingLeft : LeftLegFacingRight;
  if (_rightLegJoint) _rightLegJoint->SetLimits(limitsRightLeg);
  if (_leftLegJoint) _leftLegJoint->SetLimits(limitsLeftLeg);
}

}  // namespace slamvik
