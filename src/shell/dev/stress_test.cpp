/*
 * Spawns players from a template on alternating sides and hands each to the computer, while
 * GroundTest colours a sprite from its motor's state on every physics step. The facingLeft flag
 * links the steps of a spawn: it picks the side, the mirroring and the motor's facing.
 */
#include "src/shell/dev/stress_test.h"

#include "engine/core/random.h"
#include "src/match/ai_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_rig.h"

namespace slamvik {

void GameplayDebugStressTest::Awake() {
  // A template assigned beforehand is kept.
  if (!playerPrefab) playerPrefab = Resources::LoadTemplate(PlayerTemplatePath);
}

GameObject* GameplayDebugStressTest::SpawnActorNow() {
  if (!playerPrefab) return nullptr;
  const float x = Random::Range(1.0f, xPos);
  const float s = Random::Range(MinSpawnScale, MaxSpawnScale);
  // Facing left means standing right of the centre: by default x lies between 1 and 7, negated for
  // the other side.
  GameObject* actor = Instantiate(*playerPrefab, Vector3{facingLeft ? x : -x, yPos, 0}, Quaternion::identity());
  actor->transform().SetLocalScale({facingLeft ? -s : s, s, 1});
  if (dressActor) dressActor(*actor);
  SetupActor(*actor);
  // Flipped last, because SetupActor still reads the flag for this actor's motor.
  facingLeft = !facingLeft;
  return actor;
}

void GameplayDebugStressTest::SetControl(GameObject& actor, bool computer) const {
  // The two controllers are switched oppositely, so they don't both drive one actor.
  if (auto* ai = actor.GetComponent<AI_Controller>()) ai->SetEnabled(computer);
  if (auto* user = actor.GetComponent<PlayerController>()) user->SetEnabled(!computer);
  if (auto* motor = actor.GetComponentInChildren<PlayerMotor>()) motor->facingLeft = facingLeft;
}

void GroundTest::Start() {
  if (!mySpriteRenderer) mySpriteRenderer = gameObject().GetComponent<SpriteRenderer>();
}

void GroundTest::FixedUpdate() {
  if (mySpriteRenderer) mySpriteRenderer->SetColor(IsGrounded() ? GroundedColor : AirborneColor);
}

}  // namespace slamvik
