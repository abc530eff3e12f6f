#pragma once
// A 3D point body (the 3D extras: backboard shards, pickup coins). It has no rotation and
// no extent of its own: its colliders meet ground planes, and start contacts and triggers
// with other colliders, but two bodies pass through each other. It drives its object's world
// position after each step; writing the transform teleports it. Units: world units, seconds,
// kilograms.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld3D;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  float mass() const { return mass_; }
  void SetMass(float kg);
  float drag() const { return drag_; }
  void SetDrag(float perSecond);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on) { useGravity_ = on; }
  // Kinematic: moved only by its transform (a tween, a parent); forces do nothing.
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool on);

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  Vector3 position() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // A push away from `center`, fading to nothing at `radius` (0: no fading, any distance).
  // The direction is taken from a centre moved `upwardsModifier` down, which lifts the push.
  void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld3D;
  bool Usable(float v, const char* what) const;

  float mass_ = 1;
  float drag_ = 0;
  bool useGravity_ = true;
  bool kinematic_ = false;
  Vector3 velocity_;
  Vector3 force_;           // summed until the next step
  Vector3 impactVelocity_;  // this step's, before the ground turned it
  PhysicsWorld3D* world_ = nullptr;
  uint64_t syncedVersion_ = ~0ull;
  Vector3 position_;
};

}  // namespace engine
