#include "src/match/player_tail.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"

namespace slamvik {

void PlayerTail::Start() {
  restAngle_ = transform().localEulerAngles().z;
  angle_ = 0;
  speed_ = 0;
}

void PlayerTail::LateUpdate() {
  float dt = Time::deltaTime();
  if (dt <= 0) return;
  GameObject* b = body;
  // Looked up again only when the body is another one, or had no rigidbody yet.
  if (b != bodySeen_.get() || !bodyRb_) {
    bodySeen_ = b;
    bodyRb_ = b ? b->GetComponent<Rigidbody2D>() : nullptr;
  }
  Rigidbody2D* rb = bodyRb_.get();
  float target = 0;
  if (rb && transform().parent()) {
    // The body's motion in the tail's own frame (mirroring included): moving forwards lifts the
    // tail, falling drops it.
    Vector3 v = transform().parent()->InverseTransformVector({rb->velocity().x, rb->velocity().y, 0});
    target = Mathf::Clamp(v.x * DegreesPerSpeed - v.y * DegreesPerSpeed * 0.5f, -SwingLimit, SwingLimit);
  }
  speed_ += ((target - angle_) * Stiffness - speed_ * Damping) * dt;
  angle_ = Mathf::Clamp(angle_ + speed_ * dt, -SwingLimit, SwingLimit);
  transform().SetLocalEulerAngles({0, 0, restAngle_ - angle_});
}

void PlayerTail::GetPositions() const {}

}  // namespace slamvik
