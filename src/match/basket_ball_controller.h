#pragma once
// The ball. So far only what the match controller reads and calls: who holds it, whether it
// touches the ground, and its move after the user was away. Grabbing, throwing, scoring and
// its physics come with the ball work; until then `grounded` is set by whoever moves the ball,
// which also tells the match (GameplayController::BuzzerBallGrounded).

#include "engine/core/component.h"
#include "src/match/player_motor.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketBallController final : public Component {
 public:
  bool Grounded() const { return grounded; }
  void SetRandomBallPositionAfterAppLoseFocus();

  Ref<PlayerMotor> Owner;  // current holder, empty when loose
  bool grounded = false;
};

}  // namespace slamvik
