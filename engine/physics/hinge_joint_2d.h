#pragma once
// A hinge between this object's body and a connected body (or a fixed world point when there
// is none). The joint angle is this body's plane angle relative to the connected one, measured
// from the pose in which the joint was made or last connected, in the hinge's own frame: on a
// mirrored object (negative x scale) anchors, angles and limits mirror with the drawing. The
// motor speed is on screen (positive turns this body counter-clockwise) and is not mirrored.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Joint;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0;          // degrees per second
  float maxMotorTorque = 10000;  // newton metres
};

struct JointAngleLimits2D {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint2D final : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // In this object's local plane frame, scale included.
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 a);
  // In the connected object's local frame, or a world point without a connected body.
  // May change every step (a hand hanging on a moving rim).
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 a);
  // Whether the two joined bodies touch each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D l);

  // Degrees and degrees per second, in the hinge's own frame; 0 while not in the world.
  float jointAngle() const;
  float jointSpeed() const;
  // What the joint applied on this body during the last step (newtons, newton metres).
  Vector2 reactionForce() const;
  float reactionTorque() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  float Parity() const;
  void ApplyMotorAndLimits();

  Ref<Rigidbody2D> connected_;
  bool wantsBody_ = false;  // a connected body was given (it may since have been destroyed)
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool enableCollision_ = false;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;

  // World state, owned by PhysicsWorld2D.
  PhysicsWorld2D* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  Rigidbody2D* builtBody_ = nullptr;
  Rigidbody2D* builtConnected_ = nullptr;
  float referenceAngle_ = 0;  // radians, world sense
  bool haveReference_ = false;
  Ref<Rigidbody2D> referenceBody_;
  bool referenceToWorld_ = false;
  float builtParity_ = 1;
  uint32_t builtScaleSerial_ = 0;
  uint32_t builtConnectedSerial_ = 0;
  bool dirty_ = true;
  bool warned_ = false;
};

}  // namespace engine
