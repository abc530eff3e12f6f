/*
 * Sends decorative vehicles across the scene at random intervals. Update counts the delay down,
 * and StartCarPassing then picks a car, hitches or hides the trailer, and has PrepareCar place the
 * car, shake the camera if needed and tween it across. The steps share _currentCar, which has to
 * be set before the later two run.
 */
#include "src/presentation/in_game_object_cars.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

namespace {
constexpr float SetupDelay = 1.5f;
}  // namespace

void InGameObjectCars::Awake() {
  // Registered in Awake so that the name is known when Start invokes it; both strings must match.
  RegisterCall("SetupCallbacks", [this] { SetupCallbacks(); });
}

void InGameObjectCars::Start() {
  Invoke("SetupCallbacks", SetupDelay);
  ResetDelayTimer();
  DisableAllObjects();
}

void InGameObjectCars::SetupCallbacks() { gc = GameplayController::Current(); }

void InGameObjectCars::ResetDelayTimer() { _carPassDelayTimer = DecorRandom::Range(carPassDelayMin, carPassDelayMax); }

void InGameObjectCars::DisableAllObjects() {
  for (const Ref<InGameCar>& car : carPrefabs)
    if (InGameCar* c = car.get()) c->gameObject().SetActive(false);
  if (GameObject* t = trailer.get()) t->SetActive(false);
}

void InGameObjectCars::Update() {
  _carPassDelayTimer -= Time::deltaTime();
  if (_carPassDelayTimer <= 0) StartCarPassing();
}

void InGameObjectCars::StartCarPassing() {
  // Renewed first, so an empty list or a missing car waits out a full delay instead of trying
  // again next frame.
  ResetDelayTimer();
  ChooseCurrentCar();
  if (!_currentCar) return;
  SetupTrailer();
  PrepareCar();
}

void InGameObjectCars::ChooseCurrentCar() {
  _currentCar = nullptr;
  const int count = static_cast<int>(carPrefabs.size());
  if (count == 0) return;
  // A repeat moves to a neighbour: drawing 2 after 2 gives 1, and 0 after 0 gives 1.
  int index = DecorRandom::Range(0, count);
  // A single car has no other to take, so it passes again.
  if (index == _lastCarIndex && count > 1) index = index == 0 ? 1 : index - 1;
  _lastCarIndex = index;
  _currentCar = carPrefabs[index].get();
}

void InGameObjectCars::SetupTrailer() {
  GameObject* t = trailer.get();
  if (!t) return;
  Transform& hitch =
      _currentCar->trailerPosition ? _currentCar->trailerPosition->transform() : _currentCar->transform();
  t->transform().SetParent(&_currentCar->transform(), false);
  t->transform().SetLocalScale({1, 1, 1});
  t->transform().SetPosition(hitch.position());
  t->SetActive(DecorRandom::Range(0, 100) < _currentCar->chanceToHaveTrailer);
}

void InGameObjectCars::PrepareCar() {
  InGameCar& car = *_currentCar;
  _rightToLeft = DecorRandom::Range(0.0f, 10.0f) > 5;
  Transform& t = car.transform();
  Vector3 scale = t.localScale();
  scale.x = _rightToLeft ? std::fabs(scale.x) : -std::fabs(scale.x);
  t.SetLocalScale(scale);
  GameObject* start = (_rightToLeft ? startPositionRight : startPositionLeft).get();
  if (start) t.SetPosition(start->transform().position());
  car.gameObject().SetActive(true);
  _currentTimeToComplete = DecorRandom::Range(car.timeToCompleteMin, car.timeToCompleteMax);
  // Reads the choice SetupTrailer has just made, so a towing car shakes the camera even with
  // useScreenShake off.
  const bool towing = trailer && trailer->activeSelf();
  if (car.useScreenShake || towing)
    if (CameraController* camera = CameraController::Current())
      camera->DoDecorScreenShake(_currentTimeToComplete, car.screenShakeIntensity);
  // A car chosen again in mid-pass drops its old move, whose callback would otherwise disable it
  // during the new one.
  MotionTweens::Kill(&car.gameObject());
  _posRef = t.position();
  Ref<InGameCar> held = &car;
  // The goal mirrors the start about x = 0: from 12 the car drives to -12.
  MotionTweens::Move(t, {-_posRef.x, _posRef.y, _posRef.z}, _currentTimeToComplete).OnComplete([held] {
    if (held) held->DisableMe();
  });
}

}  // namespace slamvik
