/*
 * Hits add to a countdown, and each frame turns what is left of it into a swing angle.
 */
#include "src/match/basket_physics_rotator.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace slamvik {

void BasketPhysicsRotator::AddHit(float hitMagnitude) {
  // With the defaults a hit of 8 adds 8 seconds, which the next line cuts to 3; the faintest touch
  // still adds 0.1.
  float add = wobbleTimeMod * Mathf::Clamp(hitMagnitude, minMagnitude, maxMagnitude);
  _currentWobbleTimer = Mathf::Clamp(_currentWobbleTimer + add, 0.0f, maxWobbleTime);
}

void BasketPhysicsRotator::Update() {
  if (_currentWobbleTimer <= 0) return;
  float dt = Time::deltaTime();
  _sineScrubber += dt * rotateFrequency;
  _rotationValue = wobbleAmplitude * std::sin(_sineScrubber);
  // Sets the angle outright instead of adding to it, so swings do not pile up.
  transform().SetLocalEulerAngles(rotateVector * (_rotationValue * _currentWobbleTimer));
  _currentWobbleTimer -= dt;
}

}  // namespace slamvik
