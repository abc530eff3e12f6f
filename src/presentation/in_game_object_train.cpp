/*
 * Runs a countdown that sends the train across and then starts over. Update spends the timer; at
 * zero StartTrainPassing shakes the camera, draws the next delay, lets PrepareTrain pick direction
 * and wagons, and tweens the train to the far side, where the tween's end hides it.
 */
#include "src/presentation/in_game_object_train.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

namespace {
constexpr float SetupDelay = 1.5f;
}  // namespace

void InGameObjectTrain::Awake() {
  RegisterCall("SetupCallbacks", [this] { SetupCallbacks(); });
}

void InGameObjectTrain::Start() {
  Invoke("SetupCallbacks", SetupDelay);
  ResetDelayTimer();
  if (GameObject* train = trainCar.get()) {
    _trainStartPosition = train->transform().position().x;
    train->SetActive(false);
  }
}

void InGameObjectTrain::SetupCallbacks() {
  gc = GameplayController::Current();
  if (gc) return;
  Log::Error("No controller found by InGameObjectTrain");
  Invoke("SetupCallbacks", SetupDelay);
}

void InGameObjectTrain::ResetDelayTimer() {
  // The timer already runs while the train moves, so the crossing time is added: a delay of 3 and
  // a crossing of 1.5 put the next start 4.5 s away.
  _trainDelayTimer = DecorRandom::Range(trainPassDelayMin, trainPassDelayMax) + trainTimeToComplete;
}

void InGameObjectTrain::Update() {
  _trainDelayTimer -= Time::deltaTime();
  if (_trainDelayTimer <= 0) StartTrainPassing();
}

void InGameObjectTrain::StartTrainPassing() {
  if (useScreenShake)
    if (CameraController* camera = CameraController::Current())
      camera->DoDecorScreenShake(trainTimeToComplete, cameraShakeIntensity);
  ResetDelayTimer();
  PrepareTrain();
  GameObject* train = trainCar.get();
  if (!train) return;
  Transform& t = train->transform();
  const Vector3 p = t.position();
  // With a stored x of 30 the train runs from 30 to -30, or the reverse; PrepareTrain must have
  // drawn the direction first.
  const float startX = _rightToLeft ? _trainStartPosition : -_trainStartPosition;
  t.SetPosition({startX, p.y, p.z});
  train->SetActive(true);
  MotionTweens::Kill(train);
  Ref<InGameObjectTrain> self = this;
  MotionTweens::Move(t, {-startX, p.y, p.z}, trainTimeToComplete).OnComplete([self] {
    if (self) self->StopTrainPassing();
  });
}

void InGameObjectTrain::PrepareTrain() {
  _rightToLeft = DecorRandom::Range(0.0f, 10.0f) > 5;
  if (faceTravelDirection) {
    Vector3 scale = transform().localScale();
    // Taking fabs first drops the sign the previous pass left.
    scale.x = _rightToLeft ? std::fabs(scale.x) : -std::fabs(scale.x);
    transform().SetLocalScale(scale);
  }
  // The first wagon to lose its draw ends the train there.
  bool cut = false;
  for (const Ref<GameObject>& wagon : followingCars) {
    // Draws of 3 then 7 show the first wagon and hide the second and all behind it, with no
    // further draws.
    if (!cut && DecorRandom::Range(0.0f, 10.0f) > 5) cut = true;
    if (GameObject* w = wagon.get()) w->SetActive(!cut);
  }
}

void InGameObjectTrain::StopTrainPassing() {
  if (GameObject* train = trainCar.get()) train->SetActive(false);
}

}  // namespace slamvik
