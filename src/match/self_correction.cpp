/*
 * Picks the force by the motor's grounded state each physics step and applies it until a basket
 * clears ApplyForce, which Start sets.
 */
#include "src/match/self_correction.h"

#include "engine/core/log.h"
#include "engine/physics/pose_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/player_motor.h"

namespace slamvik {

void SelfCorrection::Start() {
  if (!player) player = GetComponentInChildren<PlayerMotor>();
  if (!thisRB2d && player) thisRB2d = player->GetComponent<Rigidbody2D>();
  ApplyForce = true;
  Log::Debug(Debugging, Log::TimePrefix() + " SelfCorrection Starting");
}

void SelfCorrection::FixedUpdate() {
  if (!thisRB2d) return;
  selfCorrectionForce = (player && player->Grounded()) ? upForce : airForce;
  if (!ApplyForce) return;
  // The body's own frame, without its scale, so every player size rights alike.
  Vector2 at = thisRB2d->position() + Pose2DRules::Rotate({0, offset}, thisRB2d->rotation());
  // Upright, the force passes through the body's origin and turns nothing about it. Tilted 10
  // degrees, the point lies about 6.1 units sideways (35 * sin 10), so 150 newtons give roughly
  // 910 newton metres.
  thisRB2d->AddForceAtPosition({0, selfCorrectionForce}, at);
}

void SelfCorrection::BasketBallController_onPlayerScored(PlayerEnum Player, Transform*, bool, GameObject*) {
  bool mirrored = transform().localScale().x < 0;
  if ((Player == PlayerEnum::Player2 && mirrored) || (Player == PlayerEnum::Player1 && !mirrored)) ApplyForce = false;
}

}  // namespace slamvik
