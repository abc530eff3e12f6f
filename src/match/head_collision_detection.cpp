#include "src/match/head_collision_detection.h"

#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/player_motor.h"
#include "src/presentation/player_sfx_controller.h"

namespace slamvik {

// The match's head-collision rule (a held ball knocked loose) and the dunk zoom that silences
// the ring come with the scoring and the match camera.
void HeadCollisionDetection::OnCollisionEnter2D(const Collision2D& c) {
  PlayerSFXController* sfx = playerSFXController;
  float speedSquared = c.relativeVelocity.sqrMagnitude();
  if (c.CompareTag("Net")) {
    if (sfx) sfx->onHeadHitRing();
    Rigidbody2D* body = myMotor ? myMotor->Rigidbody() : nullptr;
    if (body && body->velocity().magnitude() > DizzyBodySpeed) myMotor->Dizzy();
  } else if (c.CompareTag("Body")) {
    if (sfx) sfx->onHitDunker();
  } else if (c.CompareTag("Head")) {
    if (sfx && speedSquared >= HeadKnockSpeed * HeadKnockSpeed) sfx->onHitDunker();
  } else if (c.CompareTag("Ground")) {
    if (!sfx) return;
    if (speedSquared >= HardGroundSpeedSquared)
      sfx->onHeadHitGround();
    else
      sfx->onHitDunker();
  }
}

}  // namespace slamvik
