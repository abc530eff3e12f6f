/*
 * Turns the shards in reach from kinematic scenery into free bodies flying outwards, each at its
 * own random speed.
 */
#include "src/match/backboard_shatter_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace slamvik {

void BackboardShatterController::ShatterAtPoint(Vector3 point, float radius, float shatterForce) {
  Vector3 from = point - transform().up() * 2.0f;
  // Stays 0 without the collider offset, so no shard is beyond any radius of 0 or more.
  float distance = 0;  // carried from shard to shard; only measured with the collider offset
  for (const Ref<Rigidbody>& ref : myPieces) {
    Rigidbody* piece = ref.get();
    if (!piece) continue;
    Transform& t = piece->transform();
    if (usePieceColliderOffset) {
      BoxCollider* box = piece->GetComponent<BoxCollider>();
      distance = Vector3::Distance(point, t.position() + (box ? box->center() : Vector3::zero()));
    }
    if (distance > radius) continue;
    piece->SetKinematic(false);
    float speed = Random::Range(0.5f * shatterForce, 1.5f * shatterForce);
    Vector3 direction = t.position() - from;
    // A shard lying on the origin has no direction to fly in and gets no velocity here, but is
    // still released and detached.
    if (direction.magnitude() >= 0.00001f) piece->SetVelocity(direction.normalized() * speed);
    t.SetParent(nullptr);
  }
}

}  // namespace slamvik
