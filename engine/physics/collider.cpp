/*
 * Keeps the surface settings of a 3D collider and its membership in the 3D world, which lasts from
 * OnEnable to OnDisable.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void Collider::SetBounciness(float b) {
  if (!std::isfinite(b)) {
    Log::Error("Collider: bounciness must be finite; ignored");
    return;
  }
  // Finite values are clamped, so 1.5 is stored as 1, while an infinity is refused above.
  bounciness_ = Mathf::Clamp01(b);
}

void Collider::SetFriction(float f) {
  if (!std::isfinite(f)) {
    Log::Error("Collider: friction must be finite; ignored");
    return;
  }
  friction_ = Mathf::Clamp01(f);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body is passed over and the climb goes on to the parent. The search runs afresh on
  // each call.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld3D::Get();
  world_->AddCollider(this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(this);
  world_ = nullptr;
}

}  // namespace engine
