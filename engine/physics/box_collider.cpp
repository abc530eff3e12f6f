/*
 * Works out an axis-aligned world box from a local centre and size, and answers overlap and
 * nearest-point queries from it. Nothing is cached, so each query follows the transform as it
 * stands.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 c) {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) {
    Log::Error("BoxCollider: centre must be finite; ignored");
    return;
  }
  center_ = c;
}

void BoxCollider::SetSize(Vector3 s) {
  if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) {
    Log::Error("BoxCollider: size must be finite; ignored");
    return;
  }
  // Sizes are stored without sign, which keeps min at or below max in WorldBounds.
  size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

Collider::Box3 BoxCollider::WorldBounds() const {
  Vector3 c = transform().TransformPoint(center_);
  Vector3 s = transform().lossyScale();
  // Half extents ignore rotation and the sign of the scale: size 2 under scale -3 gives 3.
  Vector3 h{std::fabs(s.x) * size_.x * 0.5f, std::fabs(s.y) * size_.y * 0.5f, std::fabs(s.z) * size_.z * 0.5f};
  return {c - h, c + h};
}

bool BoxCollider::Overlaps(const Collider& other) const {
  // Other shapes run their own test against this box. Between two boxes, touching faces count as
  // overlap.
  if (dynamic_cast<const BoxCollider*>(&other) == nullptr) return other.Overlaps(*this);
  Box3 a = WorldBounds(), b = other.WorldBounds();
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
  Box3 b = WorldBounds();
  return {Mathf::Clamp(p.x, b.min.x, b.max.x), Mathf::Clamp(p.y, b.min.y, b.max.y),
          Mathf::Clamp(p.z, b.min.z, b.max.z)};
}

}  // namespace engine
