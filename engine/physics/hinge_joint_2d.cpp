/*
 * Keeps a hinge's settings and passes them to its Box2D joint. Anchors, the connected body and the
 * collision flag are stored and marked with dirty_, while motor and limit changes go straight to
 * the joint if it exists. Settings and readings are in degrees where Box2D uses radians, and joint
 * readings are multiplied by the parity the joint was built with.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
// The cast is unchecked, so joint_ must hold nothing but a revolute joint.
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
bool FiniteVec(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void HingeJoint2D::OnEnable() { PhysicsWorld2D::Get().AddHinge(this); }

void HingeJoint2D::OnDisable() {
  if (world_) world_->RemoveHinge(this);
}

// Unlike the anchor setters this has no early return, so passing the same body again also marks
// the joint dirty.
void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  wantsBody_ = body != nullptr;
  dirty_ = true;
}

void HingeJoint2D::SetAnchor(Vector2 a) {
  if (!FiniteVec(a)) {
    Log::Error("HingeJoint2D: anchor must be finite; ignored");
    return;
  }
  // An unchanged anchor leaves dirty_ alone, so setting the same value every step asks for no new
  // work.
  if (a.x == anchor_.x && a.y == anchor_.y) return;
  anchor_ = a;
  dirty_ = true;
}

void HingeJoint2D::SetConnectedAnchor(Vector2 a) {
  if (!FiniteVec(a)) {
    Log::Error("HingeJoint2D: connected anchor must be finite; ignored");
    return;
  }
  if (a.x == connectedAnchor_.x && a.y == connectedAnchor_.y) return;
  connectedAnchor_ = a;
  dirty_ = true;
}

void HingeJoint2D::SetEnableCollision(bool on) {
  if (on == enableCollision_) return;
  enableCollision_ = on;
  dirty_ = true;
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
  if (!std::isfinite(m.motorSpeed) || !std::isfinite(m.maxMotorTorque)) {
    Log::Error("HingeJoint2D: motor values must be finite; ignored");
    return;
  }
  // A negative torque becomes 0, which leaves the motor without strength.
  m.maxMotorTorque = std::max(0.0f, m.maxMotorTorque);
  motor_ = m;
  if (!joint_) return;
  // Often set every step: touch only the motor.
  b2RevoluteJoint* j = Revolute(joint_);
  j->SetMotorSpeed(m.motorSpeed * Mathf::Deg2Rad);
  j->SetMaxMotorTorque(m.maxMotorTorque);
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  if (!std::isfinite(l.min) || !std::isfinite(l.max)) {
    Log::Error("HingeJoint2D: limits must be finite; ignored");
    return;
  }
  // Box2D asserts that the lower limit doesn't exceed the upper one.
  if (l.min > l.max) {
    Log::Warning(Log::Text("HingeJoint2D on '", name(), "': limits ", l.min, "..", l.max, " swapped"));
    std::swap(l.min, l.max);
  }
  limits_ = l;
  ApplyMotorAndLimits();
}

float HingeJoint2D::Parity() const { return builtParity_; }

// Does nothing without a joint; the settings stay in the fields for a later call.
void HingeJoint2D::ApplyMotorAndLimits() {
  if (!joint_) return;
  b2RevoluteJoint* j = Revolute(joint_);
  j->EnableMotor(useMotor_);
  j->SetMotorSpeed(motor_.motorSpeed * Mathf::Deg2Rad);
  j->SetMaxMotorTorque(motor_.maxMotorTorque);
  // The limits are in the hinge's own frame; mirrored, they turn the other way on screen.
  float lo = limits_.min, hi = limits_.max;
  // Negating swaps the roles of the two ends, so limits of -10..45 become -45..10 and stay in
  // order.
  if (Parity() < 0) {
    lo = -limits_.max;
    hi = -limits_.min;
  }
  j->SetLimits(lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
  j->EnableLimit(useLimits_);
}

// With a parity of -1, a Box2D angle of 0.5 radians reads as about -28.6 degrees.
float HingeJoint2D::jointAngle() const {
  return joint_ ? Parity() * Revolute(joint_)->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return joint_ ? Parity() * Revolute(joint_)->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

// Box2D keeps the impulse of the step and needs the inverse step time to make a force of it: 1
// newton second over 0.02 s is 50 newtons. Before any step there is no time to divide by, hence
// the zero result.
Vector2 HingeJoint2D::reactionForce() const {
  if (!joint_ || !world_ || world_->lastStep() <= 0) return {};
  return detail::FromB2(joint_->GetReactionForce(1.0f / world_->lastStep()));
}

float HingeJoint2D::reactionTorque() const {
  if (!joint_ || !world_ || world_->lastStep() <= 0) return 0;
  return joint_->GetReactionTorque(1.0f / world_->lastStep());
}

}  // namespace engine
