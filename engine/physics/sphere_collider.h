/*
 * A sphere collider kept as a local centre and radius; the setters refuse unusable values, and the
 * world-space queries work on the sphere that the object's transform makes of them.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }  // local
  void SetCenter(Vector3 c);
  float radius() const { return radius_; }
  void SetRadius(float r);
  Vector3 worldCenter() const;
  float worldRadius() const;  // radius times the largest absolute lossy scale
  Box3 WorldBounds() const override;
  bool Overlaps(const Collider& other) const override;
  Vector3 ClosestPoint(Vector3 p) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
