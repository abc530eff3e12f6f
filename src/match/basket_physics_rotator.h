#pragma once
// The rim's wobble after a hit: a sine swing of the local rotation about rotateVector whose
// size falls with the wobble time left. Runs in the frame, in game time; when the time is
// out the last rotation stays.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketPhysicsReciever;

class BasketPhysicsRotator final : public Component {
 public:
  void Update() override;
  // Adds wobble time for a hit of this magnitude (clamped to min..max), up to maxWobbleTime.
  void AddHit(float hitMagnitude);

  Ref<BasketPhysicsReciever> basketPhysicsReciever;
  float wobbleAmplitude = 1;  // degrees per second of wobble time left
  float wobbleTimeMod = 1;    // seconds of wobble per unit of hit magnitude
  float rotateFrequency = 1;  // radians of the swing per second
  Vector3 rotateVector{1, 0, 0};
  float minMagnitude = 0.1f;
  float maxMagnitude = 15;
  float maxWobbleTime = 3;  // seconds
  float _currentWobbleTimer = 0;
  float _rotationValue = 0;
  float _sineScrubber = 0;
};

}  // namespace slamvik
