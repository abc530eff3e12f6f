/*
 * Holds a 3D body's settings and motion, refusing non-finite input with a logged error. Forces
 * either add up in force_, which the world spends and clears each step, or change velocity_ at
 * once. Enabling registers the body with the world, and disabling takes it out.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_3d.h"

namespace engine {

namespace {
bool FiniteVec(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

bool Rigidbody::Usable(float v, const char* what) const {
  if (std::isfinite(v)) return true;
  Log::Error(Log::Text("Rigidbody on '", name(), "': ", what, " must be finite; ignored"));
  return false;
}

void Rigidbody::SetMass(float kg) {
  if (!Usable(kg, "mass")) return;
  if (kg <= 0) {
    Log::Error(Log::Text("Rigidbody on '", name(), "': mass must be above 0; ignored"));
    return;
  }
  mass_ = kg;
}

void Rigidbody::SetDrag(float d) {
  if (Usable(d, "drag")) drag_ = std::max(0.0f, d);
}

void Rigidbody::SetKinematic(bool on) {
  kinematic_ = on;
  force_ = {};
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!FiniteVec(v)) {
    // NAN always fails the check, so this just logs the shared message.
    Usable(NAN, "velocity");
    return;
  }
  velocity_ = v;
}

Vector3 Rigidbody::position() const { return world_ ? position_ : transform().position(); }

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (!FiniteVec(f)) {
    Usable(NAN, "force");
    return;
  }
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += f;
      break;
    case ForceMode::Acceleration:
      // Multiplied by mass because the step divides by it again.
      force_ += f * mass_;
      break;
    case ForceMode::Impulse:
      // Takes effect at once: an impulse of 10 on mass 2 adds 5.
      velocity_ += f / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += f;
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
  if (!Usable(force, "explosion force") || !Usable(radius, "explosion radius") ||
      !Usable(upwardsModifier, "upwards modifier") || !FiniteVec(center))
    return;
  Vector3 p = position();
  float distance = Vector3::Distance(p, center);
  if (radius > 0 && distance > radius) return;
  // Fades linearly: at distance 4 of radius 10 the share is 0.6, so force 100 pushes with 60.
  float share = radius > 0 ? 1 - distance / radius : 1;
  // Only the direction uses the lowered centre; the fading above uses the real one.
  Vector3 from = center - Vector3{0, upwardsModifier, 0};
  Vector3 dir = p - from;
  // A body right at the centre has no direction, so it is pushed up.
  dir = dir.sqrMagnitude() > 1e-12f ? dir.normalized() : Vector3::up();
  AddForce(dir * (force * share), mode);
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld3D::Get();
  position_ = transform().position();
  // Recorded together with position_, so the first step starts in agreement with the transform.
  syncedVersion_ = transform().poseVersion();
  world_->AddBody(this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(this);
  world_ = nullptr;
}

}  // namespace engine
