/*
 * Holds the settings of a steady push and enters this effector in the 2D physics world while it is
 * enabled. The world is given a raw pointer, so OnDisable has to take it out again.
 */
#include "engine/physics/area_effector_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

void AreaEffector2D::SetForceAngle(float deg) {
  // A refused value leaves the last good angle in place.
  if (!std::isfinite(deg)) {
    Log::Error("AreaEffector2D: force angle must be finite; ignored");
    return;
  }
  forceAngle_ = deg;
}

void AreaEffector2D::SetForceMagnitude(float n) {
  if (!std::isfinite(n)) {
    Log::Error("AreaEffector2D: force magnitude must be finite; ignored");
    return;
  }
  forceMagnitude_ = n;
}

void AreaEffector2D::OnEnable() {
  world_ = &PhysicsWorld2D::Get();
  world_->AddEffector(this);
}

void AreaEffector2D::OnDisable() {
  if (world_) world_->RemoveEffector(this);
  world_ = nullptr;
}

}  // namespace engine
