/*
 * Wraps a Box2D body behind settings that can be changed before that body exists. Setters store
 * the value and, when body_ is set, pass it on; velocity, position and rotation are read from the
 * live body when there is one. Angles are degrees here and radians in Box2D, so they are converted
 * on the way in and out. Forces need a live dynamic body and are otherwise dropped.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/pose_2d.h"

namespace engine {

using detail::FromB2;
using detail::ToB2;

namespace {
bool FiniteVec(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

bool Rigidbody2D::Usable(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  Log::Error(Log::Text("Rigidbody2D on '", name(), "': ", what, " must be finite; ignored"));
  return false;
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().AddBody(this); }

// Without a world there is nothing to leave.
void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  b2BodyType t = type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                 : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody;
  body_->SetType(t);
  // Changing the type makes Box2D recompute the mass from its fixtures, so the world must be told,
  // as in SetFreezeRotation.
  world_->MarkBodyChanged(this);
}

void Rigidbody2D::SetMass(float kg) {
  if (!Usable(kg, "mass")) return;
  if (kg <= 0) {
    Log::Error(Log::Text("Rigidbody2D on '", name(), "': mass must be above 0; ignored"));
    return;
  }
  mass_ = kg;
  if (body_) world_->MarkBodyChanged(this);
}

void Rigidbody2D::SetDrag(float d) {
  if (!Usable(d, "drag")) return;
  // Negative drag becomes 0, since it would speed the body up.
  drag_ = std::max(0.0f, d);
  if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
  if (!Usable(d, "angular drag")) return;
  angularDrag_ = std::max(0.0f, d);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float s) {
  if (!Usable(s, "gravity scale")) return;
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // Box2D does not apply gravity to a sleeping body, so it would hang still under the new scale
    // until something woke it.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  // Disabling takes the body out of the simulation without destroying it, so body_ stays set and
  // later setters still reach it.
  if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (!body_) return;
  body_->SetFixedRotation(on);  // resets Box2D's mass, so ours goes back on
  world_->MarkBodyChanged(this);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  detection_ = mode;
  // Box2D already sweeps dynamic bodies against static ones; the bullet flag extends this to other
  // moving bodies, at extra cost.
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::SetSelfCollision(bool on) {
  selfCollision_ = on;
  if (world_) world_->RefilterRagdoll(this);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!FiniteVec(v)) {
    Usable(NAN, "velocity");
    return;
  }
  // The stored copy is what velocity() returns while there is no body. With one, the getter reads
  // Box2D, which changes the value as it steps.
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float w) {
  if (!Usable(w, "angular velocity")) return;
  angularVelocity_ = w;
  // For example, 180 degrees per second becomes about 3.14 radians per second.
  if (body_) body_->SetAngularVelocity(w * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  // Without a body the pose comes from the transform hierarchy.
  return Pose2DRules::WorldPose(transform()).position;
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  return Pose2DRules::WorldPose(transform()).angle;
}

void Rigidbody2D::AddForce(Vector2 f, ForceMode2D mode) {
  if (!FiniteVec(f)) {
    Usable(NAN, "force");
    return;
  }
  // The force is not kept for later: a call before the body exists has no effect.
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // On mass 2, an impulse of 10 adds 5 to the velocity at once, while a force of 10 over a 0.02
  // step adds 0.1. The true argument wakes a sleeping body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(ToB2(f), true);
  else
    body_->ApplyForceToCenter(ToB2(f), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 f, Vector2 at, ForceMode2D mode) {
  if (!FiniteVec(f) || !FiniteVec(at)) {
    Usable(NAN, "force or point");
    return;
  }
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // The point is in world space; a push off the centre of mass also turns the body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(ToB2(f), ToB2(at), true);
  else
    body_->ApplyForce(ToB2(f), ToB2(at), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Usable(torque, "torque")) return;
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

// False without a body, so false does not prove that the body is being simulated.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Box2D also zeroes the velocities and pending forces of a body put to sleep this way.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
  // Uses the transform's pose including scale, not the body's, so it follows what the transform
  // currently holds.
  return Pose2DRules::WorldPose(transform()).InverseTransformPoint(worldPoint);
}

Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
  // Scale, then rotation, then position: local (1, 0) with scale 2 at 90 degrees lands 2 above the
  // object.
  return Pose2DRules::WorldPose(transform()).TransformPoint(localPoint);
}

}  // namespace engine
