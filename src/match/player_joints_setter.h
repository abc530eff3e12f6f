#pragma once
// Sets the leg hinges' limits of a spawned player by its facing (on the actor). The spawner
// calls it twice: storing the hinges right after the actor is made, and setting the limits at
// the end of the set-up. Limits are degrees in each hinge's own frame.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "src/slamvik.h"

namespace slamvik {

class DunkArmController;
class NonDunkArmController;
class PlayerMotor;

class PlayerJointsSetter final : public Component {
 public:
  static constexpr JointAngleLimits2D RightLegFacingRight{10, 50}, LeftLegFacingRight{-70, -40};
  static constexpr JointAngleLimits2D RightLegFacingLeft{15, 45}, LeftLegFacingLeft{-20, 10};

  // isStoring: remember the leg hinges and their limits; otherwise set the limits for
  // `pm`'s facing. `actor` is not needed: the hinges are this actor's.
  void StoreAndSetHinges(bool isStoring, PlayerMotor* pm, GameObject* actor);

  Ref<GameObject> rightLegJoint, leftLegJoint;
  Ref<GameObject> rightShoulderJoint, leftShoulderJoint;
  Ref<NonDunkArmController> nonDunkArmController;
  Ref<DunkArmController> dunkArmController;
  Ref<HingeJoint2D> _rightLegJoint, _leftLegJoint;
  JointAngleLimits2D limitsRightLeg, limitsLeftLeg;
};

}  // namespace slamvik
