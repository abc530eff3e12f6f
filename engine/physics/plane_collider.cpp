/*
 * Treats the ground as all space at or below the object's current world height.
 */
#include "engine/physics/plane_collider.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

float PlaneCollider::height() const { return transform().position().y; }

Collider::Box3 PlaneCollider::WorldBounds() const {
  float inf = Mathf::Infinity;
  return {{-inf, -inf, -inf}, {inf, height(), inf}};
}

bool PlaneCollider::Overlaps(const Collider& other) const {
  if (other.IsPlane()) return false;
  return other.WorldBounds().min.y <= height();
}

// A point below is its own closest point: at height 2, y 5 becomes 2 but y 1 stays.
Vector3 PlaneCollider::ClosestPoint(Vector3 p) const { return {p.x, std::min(p.y, height()), p.z}; }

}  // namespace engine
