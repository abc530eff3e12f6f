#pragma once
// The ball. So far only what the match controller and the baskets read and call: who holds
// it, whether it touches the ground, that it scored, and its move after the user was away.
// Grabbing, throwing and its physics come with the ball work; until then `grounded` is set
// by whoever moves the ball, which also tells the match (GameplayController::BuzzerBallGrounded).

#include "engine/core/component.h"
#include "src/match/match_types.h"
#include "src/match/player_motor.h"
#include "src/slamvik.h"

namespace slamvik {

class NetController;

class BasketBallController final : public Component {
 public:
  bool Grounded() const { return grounded; }
  void SetRandomBallPositionAfterAppLoseFocus();

  // None when free; Right when the holder faces left, Left otherwise.
  InPlayTeam GetCurrentTeamHolder() const;
  // A basket was counted with this ball: a dunk while held, a throw otherwise. The ball
  // can score only once and drops out of the hoop.
  void OnScored(NetController* netReference);
  // World units moved during the last physics step (kept by the ball's own step).
  float PositionDelta() const { return positionDelta; }
  void SetPositionDelta(float d) { positionDelta = d; }

  Ref<PlayerMotor> Owner;  // current holder, empty when loose
  bool scored = false;
  bool grounded = false;

 private:
  float positionDelta = 0;
};

}  // namespace slamvik
