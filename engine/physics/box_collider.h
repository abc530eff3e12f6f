/*
 * Declares a box kept as a local centre and full edge lengths that are never negative, with its
 * world bounds worked out on each call.
 */
#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }  // local
  void SetCenter(Vector3 c);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s);
  Box3 WorldBounds() const override;
  bool Overlaps(const Collider& other) const override;
  Vector3 ClosestPoint(Vector3 p) const override;

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
