#pragma once
// A 2D rigid body. It drives its object's world x/y and plane angle after each step; writing
// the transform teleports it (velocity kept). Units: world units, seconds, degrees, kilograms.
// Settings made before the body exists in the world are kept and applied when it does.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // Kilograms, > 0. The colliders give the shape of the inertia, the mass is this value.
  float mass() const { return mass_; }
  void SetMass(float kg);
  float drag() const { return drag_; }
  void SetDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float perSecond);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Off: the body keeps its place and takes part in no contact.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);
  CollisionDetectionMode2D collisionDetection() const { return detection_; }
  void SetCollisionDetection(CollisionDetectionMode2D mode);
  // Parts of one ragdoll (bodies nested under this, the topmost body) do not touch each
  // other unless this is on. Read on the topmost body only.
  bool selfCollision() const { return selfCollision_; }
  void SetSelfCollision(bool on);

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degPerSecond);
  Vector2 position() const;  // world
  float rotation() const;    // plane angle, degrees

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  // Newton metres (Force) or their impulse.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  // Points in the object's own plane frame (scale included, as anchors are authored).
  Vector2 GetPoint(Vector2 worldPoint) const;
  Vector2 GetRelativePoint(Vector2 localPoint) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  friend class Collider2D;
  friend class HingeJoint2D;
  bool Usable(float v, const char* what) const;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool simulated_ = true;
  bool freezeRotation_ = false;
  bool selfCollision_ = false;
  CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
  Vector2 velocity_;  // held until the body exists
  float angularVelocity_ = 0;

  // World state, owned by PhysicsWorld2D.
  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
  uint64_t syncedVersion_ = ~0ull;
  Transform* syncedParent_ = nullptr;
  Vector2 builtScale_{1, 1};
  Vector2 writtenPosition_;
  float writtenAngle_ = 0;  // radians, as the world holds it
  Rigidbody2D* parentBody_ = nullptr;
  Rigidbody2D* ragdollRoot_ = nullptr;
  int depth_ = 0;
  bool written_ = false;
  bool massDirty_ = true;
  uint32_t scaleSerial_ = 0;  // bumped when the object's plane scale changes
  std::vector<Collider2D*> hosted_;
};

}  // namespace engine
