#pragma once
// Base of the 3D colliders (the 3D extras). Shapes are placed by the full 3D transform, are
// axis-aligned (rotation does not turn them) and sized by the lossy scale.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld3D;
class Rigidbody;

class Collider : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on) { isTrigger_ = on; }
  // Kept of the speed into a ground plane, 0..1.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  // Part of the speed along a ground plane lost at each touch, 0..1.
  float friction() const { return friction_; }
  void SetFriction(float f);

  // This object's body, else the nearest ancestor's.
  Rigidbody* attachedRigidbody() const;

  // World bounds, and the lowest point of the shape (for the ground plane).
  struct Box3 {
    Vector3 min, max;
  };
  virtual Box3 WorldBounds() const = 0;
  virtual bool Overlaps(const Collider& other) const = 0;
  // Nearest point of the shape to a world point.
  virtual Vector3 ClosestPoint(Vector3 p) const = 0;
  // True for infinite ground planes.
  virtual bool IsPlane() const { return false; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;

 private:
  friend class PhysicsWorld3D;
  bool isTrigger_ = false;
  float bounciness_ = 0.3f;
  float friction_ = 0.1f;
  PhysicsWorld3D* world_ = nullptr;
};

}  // namespace engine
