#pragma once
// Small geometry and range helpers.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "src/slamvik.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace slamvik::UtilitiesQX {

// Yaw about the vertical axis from observer to target, in degrees.
float GetLookAngle(Vector3 observerPosition, Vector3 lookTarget);
// Turns the current rotation towards Euler(rotationVector * lookAngle) by at most rotateSpeed degrees.
Quaternion RotateTowards(Quaternion currentRotation, Vector3 rotationVector, float lookAngle, float rotateSpeed);
bool GetValueInTargetRange(float value, float targetValue, float range);
bool GetValueWithinRange(float value, float minValue, float maxValue);
// Wraps by whole steps of the larger bound (0 and 360 bring an angle into 0..360).
// Precondition: the larger bound is positive.
float SetValueWithinRange(float value, float minValue, float maxValue);
// True when the object's tag is one of the listed tags. A missing object has no tag.
bool CompareTags(const GameObject* other, const std::vector<std::string_view>& tagsToCompare);
bool CompareTags(const Component* other, const std::vector<std::string_view>& tagsToCompare);

}  // namespace slamvik::UtilitiesQX
