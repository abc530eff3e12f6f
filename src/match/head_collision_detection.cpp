#include "src/match/head_collision_detection.h"

#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/player_sfx_controller.h"

namespace slamvik {

namespace {
// The ball holder's head knocked the ring or, hard, the ground during play: the match is told.
void ReportHolderHeadHit(const PlayerMotor* motor) {
  GameplayController* gc = GameplayController::Current();
  if (gc && motor && motor->hasBall && gc->gameState == GameState::Playing) gc->OnHeadCollision();
}
}  // namespace

void HeadCollisionDetection::OnCollisionEnter2D(const Collision2D& c) {
  PlayerSFXController* sfx = playerSFXController;
  float speedSquared = c.relativeVelocity.sqrMagnitude();
  if (c.CompareTag("Net")) {
    // The ring stays silent while the camera zooms on a dunk.
    if (CameraController* camera = CameraController::Current(); camera && camera->dunkZoom) return;
    ReportHolderHeadHit(myMotor);
    if (sfx) sfx->onHeadHitRing();
    Rigidbody2D* body = myMotor ? myMotor->Rigidbody() : nullptr;
    if (body && body->velocity().magnitude() > DizzyBodySpeed) myMotor->Dizzy();
  } else if (c.CompareTag("Body")) {
    if (sfx) sfx->onHitDunker();
  } else if (c.CompareTag("Head")) {
    if (sfx && speedSquared >= HeadKnockSpeed * HeadKnockSpeed) sfx->onHitDunker();
  } else if (c.CompareTag("Ground")) {
    bool hard = speedSquared >= HardGroundSpeedSquared;
    if (hard) ReportHolderHeadHit(myMotor);
    if (!sfx) return;
    if (hard)
      sfx->onHeadHitGround();
    else
      sfx->onHitDunker();
  }
}

}  // namespace slamvik
