/*
 * Passes the scaled impact speed of ball and arm hits to the rotator; other contacts, or a missing
 * rotator, cause no wobble.
 */
#include "src/match/basket_physics_reciever.h"

#include "engine/physics/collision_2d.h"
#include "src/match/basket_physics_rotator.h"

namespace slamvik {

void BasketPhysicsReciever::OnCollisionEnter2D(const Collision2D& collision) {
  if (!collision.CompareTag("Ball") && !collision.CompareTag("Arm")) return;
  if (BasketPhysicsRotator* rotator = mBasketPhysicsRotator)
    rotator->AddHit(collision.relativeVelocity.magnitude() * hitMagnitudeMod);
}

}  // namespace slamvik
