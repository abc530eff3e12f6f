/*
 * Holds the settings shared by the 2D colliders and passes changes on through the dirty flag,
 * which the world acts on later. The Box2D fixtures belong to the world; this code only reads them
 * to test a point.
 */
#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/world_2d_impl.h"

namespace engine {

bool Collider2D::Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Stops at the first bad point, so one error is logged per call. An empty list passes.
bool Collider2D::AllFinite(const std::vector<Vector2>& points, const char* who) {
  for (Vector2 p : points)
    if (!Finite(p)) {
      Log::Error(std::string(who) + ": points must be finite; ignored");
      return false;
    }
  return true;
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().AddCollider(this); }

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(this);
}

void Collider2D::SetTrigger(bool on) {
  // Setting the same value again costs no rebuild.
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  MarkShapeDirty();
}

void Collider2D::SetFriction(float f) {
  if (!std::isfinite(f) || f < 0) {
    Log::Error("Collider2D: friction must be a number >= 0; ignored");
    return;
  }
  friction_ = f;
  MarkShapeDirty();
}

void Collider2D::SetBounciness(float b) {
  if (!std::isfinite(b)) {
    Log::Error("Collider2D: bounciness must be finite; ignored");
    return;
  }
  bounciness_ = Mathf::Clamp01(b);
  MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 o) {
  if (!Finite(o)) {
    Log::Error("Collider2D: offset must be finite; ignored");
    return;
  }
  offset_ = o;
  MarkShapeDirty();
}

bool Collider2D::OverlapPoint(Vector2 p) {
  if (!world_ || !Finite(p)) return false;
  // Pending moves and shape changes must reach the fixtures first, or the test would use old
  // geometry.
  world_->SyncTransforms();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(detail::ToB2(p))) return true;
  return false;
}

}  // namespace engine
