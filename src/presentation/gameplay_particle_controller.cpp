/*
 * Builds the match's particle systems and two tutorial arrows when it wakes, then fires them on
 * request. Awake fills the empty slots from templates; the named emitters pass a key, a slot and
 * their arguments to Emit or Play. Those two first record the request in the shared map and only
 * then touch the particle system, so the counts do not depend on whether a template was found. The
 * ball arrow is shown later, through a call registered by name in the constructor.
 */
#include "src/presentation/gameplay_particle_controller.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/ui_layout.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

namespace {
constexpr const char* ArrowSheet = "Art/SpriteSheets/Tutorial";
constexpr const char* ArrowSprite = "HoopArrow";
}  // namespace

GameplayParticleController::GameplayParticleController() {
  // ShowArrowOnTopOfBall reaches this through CallByName once its delay is over, so the two names
  // must match.
  RegisterCall("ShowBallArrow", [this] {
    if (tutorialMovementShowBallArrow) tutorialMovementShowBallArrow->SetActive(true);
  });
}

// Looks for the template before building, so a missing one gives null. The particle system may sit
// on the template's root or on a child, and a template without one also gives null and counts as
// missing in Awake.
ParticleSystem* GameplayParticleController::Build(const char* name) {
  const std::string path = std::string(TemplateFolder) + name;
  if (!ui::UiLayout::Exists(path)) return nullptr;
  GameObject* go = ui::UiLayout::Build(path, &transform());
  return go ? go->GetComponentInChildren<ParticleSystem>() : nullptr;
}

// Arrows start switched off and stay so until one of the ShowArrow methods turns them on.
GameObject* GameplayParticleController::MakeArrow(const char* name) {
  GameObject* go = GameObject::Create(name, &transform());
  go->SetActive(false);
  return go;
}

void GameplayParticleController::Awake() {
  int missing = 0;
  // A slot that is already set is kept, and no template is built for it. Failures are only counted
  // here, so that 23 missing templates give one warning instead of 23.
  auto fill = [&](Ref<ParticleSystem>& slot, const char* name) {
    if (!slot) slot = Build(name);
    if (!slot) ++missing;
  };
  fill(landDustParticles, "landDustParticles");
  fill(indicatorChangeParticle, "indicatorChangeParticle");
  fill(ballStealParticle, "ballStealParticle");
  fill(onBoardShatterDust, "onBoardShatterDust");
  fill(onBoardShatterGroundCrack, "onBoardShatterGroundCrack");
  fill(onBoardShatterStoneAggregate, "onBoardShatterStoneAggregate");
  fill(onBoardShatterStoneDust, "onBoardShatterStoneDust");
  fill(dunkLightningParticle, "dunkLightningParticle");
  // This system has no emitter below, only its getter, so Emit and Play keep no count for it.
  fill(dunkNetAuraParticle, "dunkNetAuraParticle");
  fill(dunkScore2Particle, "dunkScore2Particle");
  fill(dunkScore2_SparklesParticle, "dunkScore2_SparklesParticle");
  fill(dunkScore2_BeamsParticle, "dunkScore2_BeamsParticle");
  fill(dunkScore3Particle, "dunkScore3Particle");
  fill(dunkScore3_SparklesParticle, "dunkScore3_SparklesParticle");
  fill(dunkScore3_BeamsParticle, "dunkScore3_BeamsParticle");
  fill(spotLightsBreaking_Particles, "spotLightsBreaking_Particles");
  fill(onDunkSwirl, "onDunkSwirl");
  fill(onDunkSparkles, "onDunkSparkles");
  fill(onDunkBeams, "onDunkBeams");
  fill(dunkInARow3_ExplosionParticle, "dunkInARow3_ExplosionParticle");
  fill(dunkInARow5_ExplosionParticle, "dunkInARow5_ExplosionParticle");
  fill(onThrowScore, "onThrowScore");
  // Here the template's name is not the field's name: onStartThrow is also the field that holds
  // the effect's object.
  fill(onStartThrowParticle, "onStartThrow");
  if (missing > 0)
    Log::Warning(
        Log::Text(missing, " match effect templates under \"", TemplateFolder, "\" are missing; they only count"));
  // Without a template an empty object takes its place, so the code that switches the
  // start-of-throw effect on and off still has something to act on.
  if (!onStartThrow)
    onStartThrow =
        onStartThrowParticle ? &onStartThrowParticle->gameObject() : GameObject::Create("onStartThrow", &transform());
  if (!tutorialDunkingShowHoopArrow) tutorialDunkingShowHoopArrow = MakeArrow("tutorialDunkingShowHoopArrow");
  if (!tutorialMovementShowBallArrow) {
    GameObject* arrow = MakeArrow("tutorialMovementShowBallArrow");
    arrow->AddComponent<SpriteRenderer>()->SetSprite(SpriteSheets::Find(ArrowSheet, ArrowSprite));
    tutorialMovementShowBallArrow = arrow;
  }
}

void GameplayParticleController::EmitParticleAtPosition(ParticleSystem* system, int emitAmount, Vector3 position,
                                                        Quaternion rotation) {
  // A switched-off effect (the start of a throw between charges) must not store up particles.
  if (system && system->gameObject().activeInHierarchy()) system->EmitAt(emitAmount, position, rotation);
}

// Unlike EmitParticleAtPosition, this moves the system's own transform, and it does not ask
// whether the object is active.
void GameplayParticleController::PlayParticleAtPosition(ParticleSystem* system, Vector3 position, Quaternion rotation) {
  if (!system) return;
  system->transform().SetPositionAndRotation(position, rotation);
  system->Play();
}

void GameplayParticleController::Emit(const char* effect, ParticleSystem* system, int amount, Vector3 position,
                                      Quaternion rotation) {
  // A request for nothing leaves no trace, neither in the count nor in the position.
  if (amount <= 0) return;
  // The first use of a key creates its entry at zero. Requests for 20 and then 15 leave an amount
  // of 35 and the position of the second.
  Emission& e = emitted[effect];
  e.amount += amount;
  e.lastPosition = position;
  EmitParticleAtPosition(system, amount, position, rotation);
}

void GameplayParticleController::Play(const char* effect, ParticleSystem* system, int amount, Vector3 position,
                                      Quaternion rotation) {
  // There is no test of the amount here, because it does not decide whether the system plays: a
  // call with 0 adds nothing to the count but still moves and starts the system.
  Emission& e = emitted[effect];
  e.amount += amount;
  e.lastPosition = position;
  PlayParticleAtPosition(system, position, rotation);
}

int GameplayParticleController::emittedCount(std::string_view effect) const {
  // The keys are the emitters' names, such as "EmitLandDust", not the field or template names.
  // Looking up with find keeps a query for an effect that never fired from adding an entry; it
  // answers 0.
  auto it = emitted.find(effect);
  return it == emitted.end() ? 0 : it->second.amount;
}

void GameplayParticleController::ClearOnStartThrow() {
  if (onStartThrow) onStartThrow->SetActive(false);
}

void GameplayParticleController::ShowArrowOnTopOfHoop(bool show) {
  if (tutorialDunkingShowHoopArrow) tutorialDunkingShowHoopArrow->SetActive(show);
}

void GameplayParticleController::ShowArrowOnTopOfBall(bool show) {
  GameObject* arrow = tutorialMovementShowBallArrow;
  if (!arrow) return;
  if (!show) {
    CancelInvoke("ShowBallArrow");
    arrow->SetActive(false);
    return;
  }
  // The place is taken once, at the time of the request, and the arrow hangs under this object, so
  // it does not follow a ball that moves during the delay. A ball at height 2 puts the arrow at
  // 0.5. With no match controller or no ball the arrow keeps its last place and is still scheduled
  // to show.
  GameplayController* gc = GameplayController::Current();
  if (BasketBallController* ball = gc ? gc->ballRef.get() : nullptr)
    arrow->transform().SetPosition(ball->transform().position() - Vector3{0, BallArrowBelow, 0});
  // On real time, so a tutorial hint that stops the game still shows it.
  ValueTweens::DelayedCall(
      BallArrowDelaySeconds, [this] { CallByName("ShowBallArrow"); }, true)
      .SetTarget(arrow);
}

// In each of the emitters from here on, the string is the key that emittedCount looks up, so
// renaming one changes what its readers must ask for.
void GameplayParticleController::EmitLandDust(int n, Vector3 p, Quaternion r) {
  Emit("EmitLandDust", landDustParticles, n, p, r);
}
void GameplayParticleController::EmitIndicator(int n, Vector3 p, Quaternion r) {
  Emit("EmitIndicator", indicatorChangeParticle, n, p, r);
}
void GameplayParticleController::EmitDunkLightning(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkLightning", dunkLightningParticle, n, p, r);
}
// The score effect is three separate systems, each with its own emitter and count; firing this one
// does not fire the beams or the sparkles.
void GameplayParticleController::EmitDunkScore2(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore2", dunkScore2Particle, n, p, r);
}
void GameplayParticleController::EmitDunkScore2_Beams(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore2_Beams", dunkScore2_BeamsParticle, n, p, r);
}
void GameplayParticleController::EmitDunkScore2_Sparkles(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore2_Sparkles", dunkScore2_SparklesParticle, n, p, r);
}
void GameplayParticleController::EmitDunkScore3(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore3", dunkScore3Particle, n, p, r);
}
void GameplayParticleController::EmitDunkScore3_Beams(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore3_Beams", dunkScore3_BeamsParticle, n, p, r);
}
void GameplayParticleController::EmitDunkScore3_Sparkles(int n, Vector3 p, Quaternion r) {
  Emit("EmitDunkScore3_Sparkles", dunkScore3_SparklesParticle, n, p, r);
}
void GameplayParticleController::EmitOnDunkSwirl(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnDunkSwirl", onDunkSwirl, n, p, r);
}
void GameplayParticleController::EmitOnDunkSparkles(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnDunkSparkles", onDunkSparkles, n, p, r);
}
void GameplayParticleController::EmitOnDunkBeams(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnDunkBeams", onDunkBeams, n, p, r);
}
void GameplayParticleController::EmitOnThrowScore(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnThrowScore", onThrowScore, n, p, r);
}
void GameplayParticleController::EmitOnSpotLightsBreaking(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnSpotLightsBreaking", spotLightsBreaking_Particles, n, p, r);
}
void GameplayParticleController::EmitOnDunkInARow3Explosion(int n, Vector3 p, Quaternion r) {
  Play("EmitOnDunkInARow3Explosion", dunkInARow3_ExplosionParticle, n, p, r);
}
void GameplayParticleController::EmitOnDunkInARow5Explosion(int n, Vector3 p, Quaternion r) {
  Play("EmitOnDunkInARow5Explosion", dunkInARow5_ExplosionParticle, n, p, r);
}
// The board's break is likewise split into four emitters, and nothing here fires them together, so
// the caller makes each call.
void GameplayParticleController::EmitOnBoardShatterDust(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnBoardShatterDust", onBoardShatterDust, n, p, r);
}
void GameplayParticleController::EmitOnBoardShatterGroundCrack(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnBoardShatterGroundCrack", onBoardShatterGroundCrack, n, p, r);
}
void GameplayParticleController::EmitOnBoardShatterStoneAggregate(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnBoardShatterStoneAggregate", onBoardShatterStoneAggregate, n, p, r);
}
void GameplayParticleController::EmitOnBoardShatterStoneDust(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnBoardShatterStoneDust", onBoardShatterStoneDust, n, p, r);
}
void GameplayParticleController::EmitBallSteal(int n, Vector3 p, Quaternion r) {
  Emit("EmitBallSteal", ballStealParticle, n, p, r);
}
// While the system's object is switched off, as ClearOnStartThrow does when onStartThrow is that
// object, a request still raises the count but emits no particles.
void GameplayParticleController::EmitOnStartThrow(int n, Vector3 p, Quaternion r) {
  Emit("EmitOnStartThrow", onStartThrowParticle, n, p, r);
}

}  // namespace slamvik
