#pragma once
#include "engine/physics/collider.h"

namespace engine {

// An endless horizontal plane at its object's world height; shapes under it are pushed up.
class PlaneCollider final : public Collider {
 public:
  float height() const;
  Box3 WorldBounds() const override;
  bool Overlaps(const Collider& other) const override;
  Vector3 ClosestPoint(Vector3 p) const override;
  bool IsPlane() const override { return true; }
};

}  // namespace engine
