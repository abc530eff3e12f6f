/*
 * Works out both gauge points from the head, or from the actor when no head is set, and moves the
 * objects that are set there in each late update.
 */
#include "src/presentation/power_indicator.h"

namespace slamvik {

namespace {
Vector3 HeadOf(const Ref<GameObject>& head, const Transform& fallback) {
  return head ? head->transform().position() : fallback.position();
}
}  // namespace

// With the default offset a head at (2, 1, 3) gives (2, -0.6, 0); the on-top point keeps its depth
// instead.
Vector3 PowerIndicator::powerIndicatorPosition() const {
  Vector3 p = HeadOf(head, transform()) + belowHeadOffset;
  return {p.x, p.y, 0};
}

Vector3 PowerIndicator::powerIndicatorPositionOnTop() const { return HeadOf(head, transform()) + onTopOffset; }

void PowerIndicator::LateUpdate() {
  if (GameObject* below = _powerIndicatorTransform) below->transform().SetPosition(powerIndicatorPosition());
  if (GameObject* top = _powerIndicatorTransformOnTop) top->transform().SetPosition(powerIndicatorPositionOnTop());
}

}  // namespace slamvik
