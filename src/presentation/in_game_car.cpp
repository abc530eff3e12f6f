/*
 * Bobs a vehicle's body on a sine wave while the object is active, with a new bounce height and a
 * new chance of the extra detail drawn at each enabling.
 */
#include "src/presentation/in_game_car.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/value_tweens.h"

namespace slamvik {

namespace {
constexpr int ExtraDetailChance = 30;  // percent of passes that show the extra detail
constexpr float WheelDegreesPerSecond = 500;
}  // namespace

void InGameCar::Awake() {
  if (GameObject* body = vehicleBody.get()) _startY = body->transform().localPosition().y;
}

void InGameCar::OnEnable() {
  _bounce = DecorRandom::Range(0.0f, bounceYAmount);
  if (GameObject* detail = extraDetail.get()) detail->SetActive(DecorRandom::Range(0, 100) < ExtraDetailChance);
}

void InGameCar::Update() { BounceBody(); }

void InGameCar::DisableMe() { gameObject().SetActive(false); }

void InGameCar::BounceBody() {
  _sineTimer += Time::deltaTime();
  if (_sineTimer > 100) _sineTimer -= 100;
  GameObject* body = vehicleBody.get();
  if (!body) return;
  // Measured from the resting height saved in Awake, not the current one, so the bounce does not
  // drift: rest 1 and _bounce 0.5 keep the body between 0.5 and 1.5.
  _curBodyY = _startY + std::sin(_sineTimer * bounceSpeed) * _bounce;
  Vector3 p = body->transform().localPosition();
  body->transform().SetLocalPosition({p.x, _curBodyY, p.z});
}

// Meant for one call per frame: at 0.02 seconds a wheel turns 10 degrees.
void InGameCar::SpinWheels() {
  for (const Ref<GameObject>& wheel : wheelTransforms)
    if (GameObject* w = wheel.get()) w->transform().Rotate({0, 0, WheelDegreesPerSecond * Time::deltaTime()});
}

}  // namespace slamvik
