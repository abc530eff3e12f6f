#pragma once
// Keeps a player upright, on the actor: each physics step an upward force pulls at a point
// high above the body's origin (in the body's own frame), which rights a tilted body. The
// force is strong while the player stands and weak in the air; dizziness switches it off.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine {
class Rigidbody2D;
}

namespace slamvik {

class PlayerMotor;

// The players of a match, as the ball's scoring callbacks name them.
enum class PlayerEnum { Player1 = 1, Player2 = 2 };

class SelfCorrection final : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // Lets a side's players fall after a basket: Player2 stops the mirrored (left-facing) actor,
  // Player1 the other one.
  void BasketBallController_onPlayerScored(PlayerEnum Player, Transform* NetAncor, bool explode, GameObject* ball);

  bool Debugging = false;
  float upForce = 150;  // newtons, standing
  float airForce = 15;  // newtons, in the air
  float selfCorrectionForce = 0;
  float offset = 35;  // units above the body's origin, unscaled
  Ref<PlayerMotor> player;
  bool ApplyForce = false;
  Ref<Rigidbody2D> thisRB2d;
};

}  // namespace slamvik
