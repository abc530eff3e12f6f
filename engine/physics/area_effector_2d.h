#pragma once
// Pushes every dynamic body that touches one of the trigger colliders on this object with a
// constant force each step, applied at the body's centre of mass. The angle is a world angle.

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class PhysicsWorld2D;

class AreaEffector2D final : public Component {
 public:
  float forceAngle() const { return forceAngle_; }  // degrees, 0 = +x, counter-clockwise
  void SetForceAngle(float deg);
  float forceMagnitude() const { return forceMagnitude_; }  // newtons
  void SetForceMagnitude(float n);
  // Layers of the colliders it pushes (bit per layer).
  uint32_t colliderMask() const { return colliderMask_; }
  void SetColliderMask(uint32_t mask) { colliderMask_ = mask; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float forceAngle_ = 0;
  float forceMagnitude_ = 0;
  uint32_t colliderMask_ = ~0u;
  PhysicsWorld2D* world_ = nullptr;
};

}  // namespace engine
