#include "src/match/physics_toggle.h"

#include "engine/physics/rigidbody_2d.h"

namespace slamvik {

void PhysicsToggle::OnApplicationPause(bool paused) { ToggleKinematic(paused); }

// A kinematic body keeps moving at its velocity, and frames may still run while the app is
// paused, so the velocities are held aside rather than left on the bodies.
void PhysicsToggle::ToggleKinematic(bool isPaused) {
  if (isPaused == frozen_) return;
  frozen_ = isPaused;
  if (isPaused) held_.assign(rigidbodies2d.size(), Held{});
  for (size_t i = 0; i < rigidbodies2d.size(); ++i) {
    Rigidbody2D* rb = rigidbodies2d[i];
    if (!rb) continue;
    if (isPaused) {
      held_[i] = {rb->velocity(), rb->angularVelocity()};
      rb->SetBodyType(RigidbodyType2D::Kinematic);
      rb->SetVelocity({0, 0});
      rb->SetAngularVelocity(0);
    } else {
      rb->SetBodyType(RigidbodyType2D::Dynamic);
      if (i < held_.size()) {
        rb->SetVelocity(held_[i].velocity);
        rb->SetAngularVelocity(held_[i].angularVelocity);
      }
    }
  }
}

}  // namespace slamvik
