#pragma once
// The ball arm of a player, on the arm's body: it offers the ball to the match ball when the
// hand touches it, and after a dunk it hangs the player on the rim through a second hinge
// (disabled until then), pulling the body under the hanging arm; about one dunk in four is
// two-handed (the free arm goes up to the rim too).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace slamvik {

class BasketBallController;
class NetController;
class PlayerMotor;

class DunkArmController final : public Component {
 public:
  // Further than this from the body (world units), the hanging arm pulls the body.
  static constexpr float PullDistance = 0.7f;

  void Start() override;
  void FixedUpdate() override;

  // Offers the ball to this player's hand; the ball decides.
  void GrabBall(BasketBallController* bbController);
  // Hangs the hand on the basket's hoop anchor: the hinge connects to the nearest body above
  // the anchor (the rim), or to the anchor's world point when there is none.
  void attachArmToNet(NetController* netAnchor);
  void ThisPlayerScored(NetController* NetAnchor) { attachArmToNet(NetAnchor); }
  void Detach();

  Ref<Rigidbody2D> ArmRB2D;
  Ref<Rigidbody2D> BodyRB2D;
  Ref<HingeJoint2D> ArmToBasketHinge;
  Ref<GameObject> nonDunkArm;
  Ref<GameObject> nonDunkArmBone;
  Ref<Rigidbody2D> nonDunkArmRB2D;
  Ref<HingeJoint2D> nonDunkArmToBasketHinge;
  Ref<PlayerMotor> motor;
  Ref<GameObject> myHandTransform;
  bool m_attached = false;
  Ref<GameObject> currentAttachedAnchor;
  Vector3 m_TorsoOffset, m_TorsoOffset2;
  float twoHandDunkChance = 0.25f;
  bool twoHandedDunk = false;
  float rotationOffset = 0;
  Vector3 rotation;

 private:
  // Both hands drawn closed: gripping the rim, and letting go of it.
  void CloseHands();
  Vector2 ConnectedAnchorOf(Vector2 worldPoint) const;
};

}  // namespace slamvik
