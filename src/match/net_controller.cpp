/*
 * Turns trigger contacts into at most one basket request per passage of the ball. SetTriggerActive
 * records top and bottom contacts in two flags, TryScore spends both flags on one question to the
 * match, and FixedUpdate clears them when the ball leaves the band. An accepted basket sets
 * _scored and starts _resetTimer, which blocks further requests until it runs out and clears the
 * state. Start must run first, because it links the triggers back to this basket and subscribes to
 * new balls.
 */
#include "src/match/net_controller.h"

#include "engine/core/time.h"
#include "engine/physics/area_effector_2d.h"
#include "engine/physics/cloth_net.h"
#include "engine/physics/sphere_collider.h"
#include "src/match/backboard_controller.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/net_trigger.h"

namespace slamvik {

void NetController::Start() {
  if (topScoreTrigger) topScoreTrigger->netController = this;
  if (bottomScoreTrigger) bottomScoreTrigger->netController = this;
  ClearTriggerState();
  if (GameplayController* gc = GameplayController::Current())
    ballSpawned_ = gc->Del_BallSpawned.Subscribe([this] { AddBallColliderToNet(); });
}

// The handler captures this object, so the connection is dropped here.
void NetController::OnDisable() { ballSpawned_.Disconnect(); }

void NetController::ClearTriggerState() {
  _topTriggeredFirst = _bottomTriggeredFirst = _topTrigger = _bottomTrigger = _scored = false;
  _triggerTimer = _resetTimer = 0;
}

void NetController::FixedUpdate() {
  HandleResetTimer();
  GameplayController* gc = GameplayController::Current();
  BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
  if (!ball || !topScoreTrigger || !bottomScoreTrigger) return;
  // Leaving the band round the hoop cancels a half-done passage.
  float y = ball->transform().position().y;
  // With the bottom trigger at height 2 and the offset 1, the band starts at 1. A top trigger at
  // 2.5 with the offset 0.7 ends it at 3.2.
  float low = bottomScoreTrigger->transform().position().y - bottomScroreTriggerOffset;
  float high = topScoreTrigger->transform().position().y + topScoreTriggerOffset;
  if (y < low || y > high) _topTriggeredFirst = _bottomTrigger = false;
}

void NetController::HandleResetTimer() {
  // An idle timer must return here, since clearing the state every step would wipe a passage in
  // progress.
  if (_resetTimer <= 0) return;
  _resetTimer -= Time::deltaTime();
  if (_resetTimer <= 0) ClearTriggerState();
}

void NetController::HandleTriggerTimer() {
  if (_triggerTimer <= 0) return;
  _triggerTimer -= Time::deltaTime();
  if (_triggerTimer <= 0) _topTriggeredFirst = false;
}

void NetController::SetTriggerActive(NetTrigger* trigger, bool) {
  if (!trigger) return;
  if (trigger == bottomScoreTrigger.get()) {
    _bottomTrigger = true;
    if (!_topTriggeredFirst) return;
    // While _scored holds, the contact is remembered but the match is not asked again.
    if (!_scored) TryScore();
    _triggerTimer = TriggerSeconds;
  } else if (trigger == topScoreTrigger.get()) {
    // A ball coming up from below does not start a basket.
    if (_bottomTrigger) return;
    _topTriggeredFirst = true;
    _triggerTimer = TriggerSeconds;
  }
}

void NetController::TryScore() {
  if (!_topTriggeredFirst || !_bottomTrigger) return;
  // Both flags are spent before the match is asked, so a refused basket also needs a new passage
  // from the top.
  _topTriggeredFirst = _bottomTrigger = false;
  GameplayController* gc = GameplayController::Current();
  if (gc && gc->TryTeamScored(teamNet, this)) {
    _resetTimer = ResetSeconds;
    _scored = true;
  }
}

void NetController::DoScore() {
  _resetTimer = ResetSeconds;
  _scored = true;
}

void NetController::ResetNetController() { ClearTriggerState(); }

void NetController::UnderNetShooting() { _bottomTrigger = false; }

void NetController::TryBreakBackboard(float ballVelocity) {
  BackboardController* board = backboardController;
  if (!board) return;
  // The board is asked to shatter only above its minimum force, and the match hears of it only
  // when that call returns true.
  if (ballVelocity > board->minShatterForce && board->ShatterBackBoard())
    if (GameplayController* gc = GameplayController::Current()) gc->OnSmashedBoard();
}

void NetController::SetFacingDirection(InPlayTeam team) {
  teamNet = team;
  if (AreaEffector2D* push = pushAway) {
    // Towards the court's centre: -x from the right basket, +x from the left one.
    push->SetForceAngle(team == InPlayTeam::Right ? 180.0f : 0.0f);
    push->SetForceMagnitude(static_cast<float>(pushAwayForce));
  }
}

void NetController::AddBallColliderToNet() {
  ClothNet* cloth = netGraphic ? netGraphic->GetComponent<ClothNet>() : nullptr;
  if (!cloth) return;
  GameplayController* gc = GameplayController::Current();
  BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
  SphereCollider* sphere = ball ? ball->gameObject().GetComponentInChildren<SphereCollider>() : nullptr;
  // Without a ball or its sphere the cloth gets an empty list.
  if (sphere)
    cloth->SetSphereColliders({sphere});
  else
    cloth->SetSphereColliders({});
}

}  // namespace slamvik
