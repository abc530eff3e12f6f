#pragma once
// The ball. So far what the match controller, the baskets and the players use: who holds it,
// the hand it hangs on, whether it touches the ground, that it scored, its move after the user
// was away, and a plain hand-over of possession. The grab cool-down, steals, throwing and its
// physics come with the ball work; until then `grounded` is set by whoever moves the ball,
// which also tells the match (GameplayController::BuzzerBallGrounded).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "src/match/match_types.h"
#include "src/match/player_motor.h"
#include "src/slamvik.h"

namespace slamvik {

class NetController;

class BasketBallController final : public Component {
 public:
  bool Grounded() const { return grounded; }
  void SetRandomBallPositionAfterAppLoseFocus();
  // A hand touched the ball. For now every offer is taken: the old holder and the new one are
  // told, and the ball hangs on the hand. True when the ball changed hands.
  bool BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwnerMotor, GameObject* newAttachPoint);

  // None when free; Right when the holder faces left, Left otherwise.
  InPlayTeam GetCurrentTeamHolder() const;
  // A basket was counted with this ball: a dunk while held, a throw otherwise. The ball
  // can score only once and drops out of the hoop.
  void OnScored(NetController* netReference);
  // World units moved during the last physics step (kept by the ball's own step).
  float PositionDelta() const { return positionDelta; }
  void SetPositionDelta(float d) { positionDelta = d; }

  // The thrower, the dunker, the new holder; a thrown basket gives the basket's facing
  // (NetController::GetFacingLeft).
  Event<PlayerMotor*> Del_OnBallThrown, Del_OnDunkScore, Del_OnBallGrabbed;
  Event<bool> Del_OnThrowScore;

  Ref<PlayerMotor> Owner;  // current holder, empty when loose
  Ref<GameObject> AttachPoint;  // the holder's hand
  bool scored = false;
  bool grounded = false;

 private:
  float positionDelta = 0;
};

}  // namespace slamvik
