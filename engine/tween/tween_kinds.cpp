/*
 * Plays motions defined relative to where the object stands when the tween starts. Startup stores
 * that start, and Apply works out the full value from it and the progress, so no error builds up
 * over frames. Punch and shake supply only an offset, which the shared base adds to the start.
 */
#include "engine/tween/tween_kinds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {

RotateByTween::RotateByTween(Transform& transform, Vector3 degrees, float duration, Space space)
    : Tween(duration), transform_(&transform), degrees_(degrees), space_(space) {}

void RotateByTween::Startup() { start_ = space_ == Space::Self ? transform_->localRotation() : transform_->rotation(); }

void RotateByTween::Apply(float p) {
  // The angles are scaled before they become a quaternion, so whole turns survive: 1080 degrees at
  // half progress is 540.
  Quaternion turn = Quaternion::Euler(degrees_ * Eased(p));
  if (space_ == Space::Self)
    transform_->SetLocalRotation(start_ * turn);
  else
    transform_->SetRotation(turn * start_);
}

OffsetTween::OffsetTween(Getter getter, Setter setter, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)) {}

void OffsetTween::Startup() { start_ = getter_ ? getter_() : Vector3::zero(); }

void OffsetTween::Apply(float p) {
  if (setter_) setter_(start_ + Offset(p));
}

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : OffsetTween(std::move(getter), std::move(setter), duration),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {}

Vector3 PunchTween::Offset(float p) const {
  // With vibrato 2 and elasticity 0.5, p = 0.125 gives 0.875 of the punch and p = 0.375 gives
  // -0.3125.
  float swing = std::sin(2.0f * Mathf::PI * static_cast<float>(vibrato_) * p);
  if (swing < 0) swing *= elasticity_;
  return punch_ * (swing * (1.0f - p));
}

ShakeTween::ShakeTween(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato)
    : OffsetTween(std::move(getter), std::move(setter), duration),
      strength_(strength),
      vibrato_(std::max(1, vibrato)) {}

// The random points are drawn once, so every loop repeats the same shake.
void ShakeTween::Startup() {
  OffsetTween::Startup();
  // Rest, one point per jolt with a strength that dies away, rest.
  points_.assign(1, Vector3::zero());
  for (int i = 1; i <= vibrato_; ++i) {
    float fade = 1.0f - static_cast<float>(i - 1) / static_cast<float>(vibrato_);
    points_.push_back(Vector3::Scale(Random::insideUnitSphere(), strength_) * fade);
  }
  points_.push_back(Vector3::zero());
}

Vector3 ShakeTween::Offset(float p) const {
  if (points_.size() < 2) return Vector3::zero();
  float at = Mathf::Clamp01(p) * static_cast<float>(points_.size() - 1);
  // The cap keeps i + 1 valid at p = 1: six points give at = 5, i = 4 and a fraction of 1, exactly
  // the last point.
  size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
  return Vector3::LerpUnclamped(points_[i], points_[i + 1], at - static_cast<float>(i));
}

}  // namespace engine
