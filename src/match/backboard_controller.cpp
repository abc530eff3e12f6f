/*
 * Counts the strikes on a basket's board and plays the destruction that goes with each: shards,
 * haptic pulse, dust, ground crack and sound. The count scales the reach of the shards and picks
 * the strike that sounds, so it rises only at the end, after those steps have read the number of
 * earlier strikes. The scene references are optional: a missing one skips its own step and the
 * strike still counts.
 */
#include "src/match/backboard_controller.h"

#include "engine/core/random.h"
#include "engine/sdk/haptics.h"
#include "src/match/backboard_shatter_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/net_controller.h"
#include "src/match/net_trigger.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/net_sfx_controller.h"

namespace slamvik {

bool BackboardController::ShatterBackBoard() {
  if (isShattered >= MaxStrikes) return false;
  float factor = Random::Range(minShatterRange, maxShatterRange);
  if (BackboardShatterController* shards = shatteredEffect) {
    shards->gameObject().SetActive(true);
    // The first strike passes radius 0; the third passes 2 x (0.6 to 1.5), so 1.2 to 3 units with
    // the default range.
    shards->ShatterAtPoint(shards->transform().position(), factor * static_cast<float>(isShattered), ShatterForce);
  }
  if (backboardObject) backboardObject->SetActive(false);
  Haptics::Current().Pulse(HapticPulse::Warning);

  NetController* net = netController;
  // The crack marker moves before the particles below are emitted at its position.
  if (net && net->dunkGroundCrackPos && net->dunkNetAuraPos && net->topScoreTrigger) {
    Vector3 aura = net->dunkNetAuraPos->transform().position();
    float ground = net->topScoreTrigger->transform().position().y - GroundBelowTopTrigger;
    net->dunkGroundCrackPos->transform().SetPosition({aura.x, ground, aura.z});
  }
  GameplayController* gc = GameplayController::Current();
  if (GameplayParticleController* fx = gc ? gc->particleController.get() : nullptr; fx && net) {
    Quaternion none = Quaternion::identity();
    if (net->dunkGroundCrackPos) {
      Vector3 crack = net->dunkGroundCrackPos->transform().position();
      fx->EmitOnBoardShatterDust(40, crack, none);
      fx->EmitOnBoardShatterGroundCrack(2, crack, none);
    }
    if (net->dunkPointsPos) {
      Vector3 points = net->dunkPointsPos->transform().position();
      fx->EmitOnBoardShatterStoneAggregate(40, points, none);
      fx->EmitOnBoardShatterStoneDust(50, points, none);
    }
  }
  // Compared before the increment, so the default of 1 plays the sound on the second strike.
  if (isShattered == netStrikeTresholdForBreakSFX)
    if (NetSFXController* sfx = netSFXController) sfx->BoardTotalCracked();
  ++isShattered;
  return true;
}

}  // namespace slamvik
