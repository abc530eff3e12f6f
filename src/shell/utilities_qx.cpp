/*
 * Stateless helpers for look angles, range tests, wrapping and tag checks.
 */
#include "src/shell/utilities_qx.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace slamvik::UtilitiesQX {

// Degrees from +z towards +x, ignoring height: a target straight along +x gives 90.
float GetLookAngle(Vector3 observerPosition, Vector3 lookTarget) {
  return std::atan2(lookTarget.x - observerPosition.x, lookTarget.z - observerPosition.z) * 57.29578f;
}

// The vector acts as the axis: (0, 1, 0) with angle 90 aims at Euler (0, 90, 0), approached by at
// most rotateSpeed degrees per call.
Quaternion RotateTowards(Quaternion currentRotation, Vector3 rotationVector, float lookAngle, float rotateSpeed) {
  Quaternion target = Quaternion::Euler(rotationVector * lookAngle);
  return Quaternion::RotateTowards(currentRotation, target, rotateSpeed);
}

// Both ends count: target 10 with range 2 accepts 8 to 12.
bool GetValueInTargetRange(float value, float targetValue, float range) {
  return targetValue - range <= value && value <= targetValue + range;
}

bool GetValueWithinRange(float value, float minValue, float maxValue) { return minValue <= value && value <= maxValue; }

// Wraps in steps of the larger bound, given in either order: with 0 and 360, 370 becomes 10 and
// -30 becomes 330.
float SetValueWithinRange(float value, float minValue, float maxValue) {
  float hi = std::max(minValue, maxValue);
  float lo = std::min(minValue, maxValue);
  if (!(hi > 0.0f)) return value;  // a non-positive step would never finish
  while (value < lo) value += hi;
  while (value > hi) value -= hi;
  return value;
}

// One matching tag is enough; a null object or an empty list gives false.
bool CompareTags(const GameObject* other, const std::vector<std::string_view>& tagsToCompare) {
  if (!other) return false;
  return std::any_of(tagsToCompare.begin(), tagsToCompare.end(),
                     [&](std::string_view t) { return other->CompareTag(t); });
}

bool CompareTags(const Component* other, const std::vector<std::string_view>& tagsToCompare) {
  return other ? CompareTags(&other->gameObject(), tagsToCompare) : false;
}

}  // namespace slamvik::UtilitiesQX
