#pragma once
// The match's particle effects. Until particles are drawn, each emitter adds the amount it was
// asked for to a per-effect count and remembers where, which is what tests read.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

class GameplayParticleController final : public Component {
 public:
  // Ready before the match controller wakes in the same scene.
  static constexpr int ExecutionOrder = -10;
  void Awake() override;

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
  void EmitOnDunkInARow3Explosion(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnDunkInARow5Explosion(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterDust(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterGroundCrack(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterStoneAggregate(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnBoardShatterStoneDust(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitBallSteal(int emitAmount, Vector3 position, Quaternion rotation);
  void EmitOnStartThrow(int emitAmount, Vector3 position, Quaternion rotation);

  // Hides the start-of-throw effect object.
  void ClearOnStartThrow();
  int emittedCount(std::string_view effect) const;

  // The start-of-throw effect: hidden at creation, on while a throw charges.
  Ref<GameObject> onStartThrow;
  Ref<GameObject> tutorialDunkingShowHoopArrow;

  struct Emission {
    int amount = 0;
    Vector3 lastPosition;
  };
  std::map<std::string, Emission, std::less<>> emitted;

 private:
  void Emit(const char* effect, int amount, Vector3 position);
};

}  // namespace slamvik
