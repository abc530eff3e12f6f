#include "src/presentation/gameplay_particle_controller.h"

namespace slamvik {

void GameplayParticleController::Awake() {
  if (!onStartThrow) {
    GameObject* go = GameObject::Create("onStartThrow", &transform());
    onStartThrow = go;
  }
  if (!tutorialDunkingShowHoopArrow) {
    GameObject* go = GameObject::Create("tutorialDunkingShowHoopArrow", &transform());
    go->SetActive(false);
    tutorialDunkingShowHoopArrow = go;
  }
}

void GameplayParticleController::Emit(const char* effect, int amount, Vector3 position) {
  if (amount <= 0) return;
  Emission& e = emitted[effect];
  e.amount += amount;
  e.lastPosition = position;
}

int GameplayParticleController::emittedCount(std::string_view effect) const {
  auto it = emitted.find(effect);
  return it == emitted.end() ? 0 : it->second.amount;
}

void GameplayParticleController::ClearOnStartThrow() {
  if (onStartThrow) onStartThrow->SetActive(false);
}

void GameplayParticleController::EmitDunkLightning(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkLightning", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore2(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore2", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore2_Beams(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore2_Beams", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore2_Sparkles(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore2_Sparkles", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore3(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore3", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore3_Beams(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore3_Beams", emitAmount, position);
}
void GameplayParticleController::EmitDunkScore3_Sparkles(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitDunkScore3_Sparkles", emitAmount, position);
}
void GameplayParticleController::EmitOnDunkSwirl(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnDunkSwirl", emitAmount, position);
}
void GameplayParticleController::EmitOnDunkSparkles(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnDunkSparkles", emitAmount, position);
}
void GameplayParticleController::EmitOnDunkBeams(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnDunkBeams", emitAmount, position);
}
void GameplayParticleController::EmitOnThrowScore(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnThrowScore", emitAmount, position);
}
void GameplayParticleController::EmitOnSpotLightsBreaking(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnSpotLightsBreaking", emitAmount, position);
}
void GameplayParticleController::EmitOnDunkInARow3Explosion(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnDunkInARow3Explosion", emitAmount, position);
}
void GameplayParticleController::EmitOnDunkInARow5Explosion(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnDunkInARow5Explosion", emitAmount, position);
}
void GameplayParticleController::EmitOnBoardShatterDust(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnBoardShatterDust", emitAmount, position);
}
void GameplayParticleController::EmitOnBoardShatterGroundCrack(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnBoardShatterGroundCrack", emitAmount, position);
}
void GameplayParticleController::EmitOnBoardShatterStoneAggregate(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnBoardShatterStoneAggregate", emitAmount, position);
}
void GameplayParticleController::EmitOnBoardShatterStoneDust(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnBoardShatterStoneDust", emitAmount, position);
}
void GameplayParticleController::EmitBallSteal(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitBallSteal", emitAmount, position);
}
void GameplayParticleController::EmitOnStartThrow(int emitAmount, Vector3 position, Quaternion) {
  Emit("EmitOnStartThrow", emitAmount, position);
}

}  // namespace slamvik
