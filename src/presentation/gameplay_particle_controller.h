#pragma once
// The match's particle effects: a bank of systems, each built from its effect template
// "Effects/<field name>" under this object, that the match fires at named moments. Each
// emitter also adds the amount it was asked for to a per-effect count and remembers where,
// which is what tests and the debug overlay read; a missing template only counts.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "src/slamvik.h"

namespace slamvik {

class GameplayParticleController final : public Component {
 public:
  // Ready before the match controller wakes in the same scene.
  static constexpr int ExecutionOrder = -10;
  static constexpr const char* TemplateFolder = "Effects/";
  static constexpr float BallArrowBelow = 1.5f, BallArrowDelaySeconds = 1.2f;

  GameplayParticleController();
  void Awake() override;

  // Moves the system there and emits that many particles, or starts it playing.
  static void EmitParticleAtPosition(ParticleSystem* system, int emitAmount, Vector3 position, Quaternion rotation);
  static void PlayParticleAtPosition(ParticleSystem* system, Vector3 position, Quaternion rotation);

  void EmitLandDust(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitIndicator(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkLightning(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore2(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore2_Beams(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore2_Sparkles(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore3(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore3_Beams(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitDunkScore3_Sparkles(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnDunkSwirl(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnDunkSparkles(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnDunkBeams(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnThrowScore(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnSpotLightsBreaking(int emitAmount, Vector3 position, Quaternion rotation);
  // These two play their system; the amount is only counted.
  void EmitOnDunkInARow3Explosion(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnDunkInARow5Explosion(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterDust(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterGroundCrack(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterStoneAggregate(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterStoneDust(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitBallSteal(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnStartThrow(int emitAmount, Vector3 position, Quaternion rotation);

  ParticleSystem* GetLandParticle() const { return landDustParticles.get(); }
  ParticleSystem* GetIndicator() const { return indicatorChangeParticle.get(); }
  ParticleSystem* GetBallSteal() const { return ballStealParticle.get(); }
  ParticleSystem* GetOnBoardShatterDust() const { return onBoardShatterDust.get(); }
  ParticleSystem* GetOnBoardShatterGroundCrack() const { return onBoardShatterGroundCrack.get(); }
  ParticleSystem* GetOnBoardShatterStoneAggregate() const { return onBoardShatterStoneAggregate.get(); }
  ParticleSystem* GetOnBoardShatterStoneDust() const { return onBoardShatterStoneDust.get(); }
  ParticleSystem* GetDunkLightning() const { return dunkLightningParticle.get(); }
  ParticleSystem* GetDunkNetAura() const { return dunkNetAuraParticle.get(); }
  ParticleSystem* GetDunkScore2() const { return dunkScore2Particle.get(); }
  ParticleSystem* GetDunkScore2_Sparkles() const { return dunkScore2_SparklesParticle.get(); }
  ParticleSystem* GetDunkScore2_Beams() const { return dunkScore2_BeamsParticle.get(); }
  ParticleSystem* GetDunkScore3() const { return dunkScore3Particle.get(); }
  ParticleSystem* GetDunkScore3_Sparkles() const { return dunkScore3_SparklesParticle.get(); }
  ParticleSystem* GetDunkScore3_Beams() const { return dunkScore3_BeamsParticle.get(); }
  ParticleSystem* GetOnSpotLightsBreaking() const { return spotLightsBreaking_Particles.get(); }
  ParticleSystem* GetOnDunkSwirl() const { return onDunkSwirl.get(); }
  ParticleSystem* GetOnDunkSparkles() const { return onDunkSparkles.get(); }
  ParticleSystem* GetOnDunkBeams() const { return onDunkBeams.get(); }
  ParticleSystem* GetOnDunkInARow3Explosion() const { return dunkInARow3_ExplosionParticle.get(); }
  ParticleSystem* GetOnDunkInARow5Explosion() const { return dunkInARow5_ExplosionParticle.get(); }
  ParticleSystem* GetOnThrowScore() const { return onThrowScore.get(); }
  ParticleSystem* GetOnStartThrow() const { return onStartThrowParticle.get(); }

  // Hides the start-of-throw effect object.
  void ClearOnStartThrow();
  void ShowArrowOnTopOfHoop(bool show);
  // False hides the arrow at once; true puts it below the ball and shows it 1.2 real seconds
  // later.
  void ShowArrowOnTopOfBall(bool show);
  int emittedCount(std::string_view effect) const;

  Ref<ParticleSystem> landDustParticles, indicatorChangeParticle, ballStealParticle, onBoardShatterDust,
      onBoardShatterGroundCrack, onBoardShatterStoneAggregate, onBoardShatterStoneDust, dunkLightningParticle,
      dunkNetAuraParticle, dunkScore2Particle, dunkScore2_SparklesParticle, dunkScore2_BeamsParticle,
      dunkScore3Particle, dunkScore3_SparklesParticle, dunkScore3_BeamsParticle, spotLightsBreaking_Particles,
      onDunkSwirl, onDunkSparkles, onDunkBeams, dunkInARow3_ExplosionParticle, dunkInARow5_ExplosionParticle,
      onThrowScore, onStartThrowParticle;
  // The start-of-throw effect's object: hidden at creation, on while a throw charges.
  Ref<GameObject> onStartThrow;
  Ref<GameObject> tutorialDunkingShowHoopArrow, tutorialMovementShowBallArrow;

  struct Emission {
    int amount = 0;
    Vector3 lastPosition;
  };
  std::map<std::string, Emission, std::less<>> emitted;

 private:
  void Emit(const char* effect, ParticleSystem* system, int amount, Vector3 position, Quaternion rotation);
  void Play(const char* effect, ParticleSystem* system, int amount, Vector3 position, Quaternion rotation);
  // The system of "Effects/<name>", built under this object; nothing (logged) without one.
  ParticleSystem* Build(const char* name);
  GameObject* MakeArrow(const char* name);
};

}  // namespace slamvik
