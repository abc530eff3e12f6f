#pragma once
// Turns a mirrored (left-facing) player's leg limits round once, when it starts, then removes
// itself. On the actor; limits in degrees.

#include "engine/core/component.h"
#include "engine/physics/hinge_joint_2d.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerDirectionHelper final : public Component {
 public:
  void Start() override;

  float flipOffset = 50;
  Ref<HingeJoint2D> LeftLeg, RightLeg, leftElbow, TailJoint;
  JointAngleLimits2D limits;
};

}  // namespace slamvik
