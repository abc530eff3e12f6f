/*
 * Chooses a player's expression from match events and lets it fade back to Normal. The motor, the
 * match and the current ball raise the events; the ball handlers first ask Relation whose action
 * it was, then pick a face, often by chance. Each choice ends in SetFaceTo, which draws the face,
 * may bounce the head and restarts the countdown that Update runs down. Ball subscriptions are
 * renewed through GetSetBallReference whenever a ball spawns.
 */
#include "src/match/face_animator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/head_look_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/player_motor.h"

namespace slamvik {

void FaceAnimator::Start() {
  // A pace drawn once per player, so that faces set by the same event don't all fade at the same
  // moment.
  _resetRand = Random::Range(0.75f, 1.25f);
  if (PlayerMotor* m = motor) {
    Listen(m->Del_OnJump, [this] { SetFaceNormal(); });
    Listen(m->Del_OnStunned, [this] { SetFaceDead(); });
    Listen(m->Del_OnHeadFlip, [this] { SetFaceRandom(); });
  }
  if (GameplayController* gc = GameplayController::Current()) {
    Listen(gc->Del_BallSpawned, [this] { GetSetBallReference(); });
    Listen(gc->Del_BackboardBreak, [this] { SetFaceShocked(); });
  }
  SetFaceRandom();
}

void FaceAnimator::Update() {
  GameplayController* gc = GameplayController::Current();
  // The countdown stands still once no match time remains, so the last face stays on after the
  // end.
  if (!_resetActive || _resetTimer <= 0 || !gc || gc->TimeRemaining() <= 0) return;
  _resetTimer -= Time::deltaTime();
  if (_resetTimer <= 0) {
    SetFaceTo(Expression::Normal, 3);
    _resetActive = false;  // a Normal face from the countdown does not count down again
  }
}

void FaceAnimator::SetFaceTo(Expression e, float resetTime) {
  // Saved before the new value is written, because the bounce below is skipped when the expression
  // hasn't changed.
  _lastExpression = _currentExpression;
  _currentExpression = e;
  if (PlayerCharacterSpriteController* look = spriteController) look->SetExpression(e);
  ActivateResetTimer(resetTime);
  if (DEBUG) Log::Info(std::string("Set face to ") + Player::ExpressionName(e));
  if (headLookController && e != _lastExpression)
    HeadBounceScale(e == Expression::Normal ? 1.0f : e == Expression::Smug ? 1.15f : 1.2f);
}

// Spreads the reset time twice, by the player's pace and by a fresh draw. For a resetTime of 3 and
// a pace of 1, the timer lands between 2.25 and 3.75 seconds; at the extremes of the pace it can
// be about 1.7 or 4.7.
void FaceAnimator::ActivateResetTimer(float resetTime) {
  float pace = _resetRand * resetTime;
  _resetTimer = Random::Range(0.75f * pace, 1.25f * pace);
  _resetActive = true;
}

void FaceAnimator::HeadBounceScale(float scale) {
  if (HeadLookController* head = headLookController) head->BounceHeadScale(scale);
}

void FaceAnimator::SetFaceEither(Expression first, Expression second) {
  // The integer range leaves out its upper end, so the draw is 0 to 99: 51 to 99 picks the first
  // face, a 49 per cent chance, and the rest the second, which also gets the shorter time.
  if (Random::Range(0, 100) >= 51)
    SetFaceTo(first, 3);
  else
    SetFaceTo(second, 2);
}

void FaceAnimator::SetFaceHappyOrSmug() { SetFaceEither(Expression::Happy, Expression::Smug); }
void FaceAnimator::SetFaceHappyOrShock() { SetFaceEither(Expression::Happy, Expression::Shocked); }
void FaceAnimator::SetFaceAngryOrShocked() { SetFaceEither(Expression::Angry, Expression::Shocked); }

void FaceAnimator::SetFaceAngryOrDead() {
  // Draws of 0 to 50 give Dead, a 51 per cent chance. The reset time of 10 makes these faces last
  // far longer than the others set here.
  SetFaceTo(Random::Range(0, 100) <= 50 ? Expression::Dead : Expression::Angry, 10);
}

void FaceAnimator::SetFaceRandom() {
  // One less than the count of expressions: Dead is never drawn here.
  SetFaceTo(static_cast<Expression>(Random::Range(0, static_cast<int>(Expression::Dead))), 3);
}

// Sorts the acting player by identity first and by facing second, since players of one side share
// facingLeft. The check for a missing motor comes first: without it, a null player would match a
// null self.
FaceAnimator::Who FaceAnimator::Relation(const PlayerMotor* other) const {
  const PlayerMotor* self = motor.get();
  if (!self) return Who::NoMotor;
  if (other == self) return Who::Self;
  // A callback without a player is nobody's: it reads as the other side's.
  if (other && other->facingLeft == self->facingLeft) return Who::TeamMate;
  return Who::Opponent;
}

void FaceAnimator::General_BallThrown(PlayerMotor* thrower) {
  switch (Relation(thrower)) {
    case Who::Self:
      SetFaceHappyOrSmug();
      break;
    case Who::TeamMate:
      SetFaceHappyOrShock();
      break;
    case Who::Opponent:
    case Who::NoMotor:
      SetFaceRandom();
      break;
  }
}

void FaceAnimator::General_BallDunked(PlayerMotor* dunker) {
  switch (Relation(dunker)) {
    case Who::Self:
      SetFaceHappyOrSmug();
      break;
    case Who::TeamMate:
    case Who::NoMotor:
      SetFaceTo(Expression::Happy, 2);
      break;
    case Who::Opponent:
      SetFaceAngryOrDead();
      break;
  }
}

void FaceAnimator::General_BallGrabbed(PlayerMotor* grabber) {
  switch (Relation(grabber)) {
    case Who::Self:
      SetFaceHappyOrSmug();
      break;
    case Who::TeamMate:
      SetFaceTo(Expression::Happy, 2);
      break;
    case Who::Opponent:
      SetFaceAngryOrShocked();
      break;
    case Who::NoMotor:
      SetFaceRandom();
      break;
  }
}

void FaceAnimator::General_ScoreThrown(bool leftFacingTeam) {
  PlayerMotor* self = motor;
  if (self && leftFacingTeam == self->facingLeft)
    SetFaceAngryOrDead();
  else
    SetFaceHappyOrSmug();
}

void FaceAnimator::GetSetBallReference() {
  GameplayController* gc = GameplayController::Current();
  BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
  // Cleared even when there is no new ball, so handlers never stay tied to a ball that
  // ballController no longer names.
  ballConnections_.clear();  // the last ball's callbacks stop with it
  ballController = ball;
  if (!ball) return;
  ballConnections_.emplace_back(ball->Del_OnBallThrown.Subscribe([this](PlayerMotor* m) { General_BallThrown(m); }));
  ballConnections_.emplace_back(ball->Del_OnDunkScore.Subscribe([this](PlayerMotor* m) { General_BallDunked(m); }));
  ballConnections_.emplace_back(ball->Del_OnBallGrabbed.Subscribe([this](PlayerMotor* m) { General_BallGrabbed(m); }));
  ballConnections_.emplace_back(ball->Del_OnThrowScore.Subscribe([this](bool left) { General_ScoreThrown(left); }));
}

}  // namespace slamvik
