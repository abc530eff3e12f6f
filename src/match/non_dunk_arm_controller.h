#pragma once
// The free arm of a player, on the actor. When `CollectArm` is set the arm turns freely until
// it points the way its hand hangs, then keeps that angle (its rotation frozen); a grab by
// another player lets it go again. The ball reads the thrower's actor from this component.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody2D;
}

namespace slamvik {

class PlayerMotor;

class NonDunkArmController final : public Component {
 public:
  // Degrees within which the arm counts as pointing the hand's way.
  static constexpr float MatchSlack = 5;

  void Start() override;
  void FixedUpdate() override;

  void BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwner, GameObject* AttachPoint);
  // Degrees: the direction from the hand to the free arm's body, less 90, plus rotationOffset.
  float FindNonDunkArmRot() const;

  Ref<Rigidbody2D> DunkArm;     // the ball arm's body
  Ref<Rigidbody2D> NonDunkArm;  // the free arm's body
  Ref<PlayerMotor> motor;
  bool CollectArm = false;
  bool MatchRotation = false;
  bool hasBall = false;
  float rotationOffset = 25;  // its sign follows the facing at start
  Ref<GameObject> HandTransform;
};

}  // namespace slamvik
