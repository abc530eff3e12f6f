/*
 * Places a locally defined sphere in the world and answers bounds, overlap and nearest-point
 * queries from it. Nothing is cached: each query derives centre and radius from the transform
 * again, so a move or a new scale counts at once.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 c) {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) {
    Log::Error("SphereCollider: centre must be finite; ignored");
    return;
  }
  center_ = c;
}

void SphereCollider::SetRadius(float r) {
  if (!std::isfinite(r) || r < 0) {
    Log::Error("SphereCollider: radius must be a number >= 0; ignored");
    return;
  }
  radius_ = r;
}

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center_); }

float SphereCollider::worldRadius() const {
  Vector3 s = transform().lossyScale();
  // The largest axis decides, so the shape stays a sphere under uneven scale: radius 0.5 with
  // scale (1, -3, 2) gives 1.5.
  return radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Collider::Box3 SphereCollider::WorldBounds() const {
  Vector3 c = worldCenter();
  float r = worldRadius();
  return {c - Vector3{r, r, r}, c + Vector3{r, r, r}};
}

bool SphereCollider::Overlaps(const Collider& other) const {
  Vector3 c = worldCenter();
  float r = worldRadius();
  // Compares squares to avoid a root; spheres that just touch count as overlapping.
  return (other.ClosestPoint(c) - c).sqrMagnitude() <= r * r;
}

Vector3 SphereCollider::ClosestPoint(Vector3 p) const {
  Vector3 c = worldCenter();
  return c + Vector3::ClampMagnitude(p - c, worldRadius());
}

}  // namespace engine
