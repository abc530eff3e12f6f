#pragma once
// Sits on the rim's body: a hit by the ball or an arm makes the rim wobble by the impact speed.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketPhysicsRotator;

class BasketPhysicsReciever final : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D& collision) override;

  Ref<BasketPhysicsRotator> mBasketPhysicsRotator;
  float hitMagnitudeMod = 1;  // hit magnitude per unit of impact speed
  // Not used: the rotator's own limits apply.
  float minMagnitude = 0.1f;
  float maxMagnitude = 15;
  float maxWobbleTime = 3;
};

}  // namespace slamvik
