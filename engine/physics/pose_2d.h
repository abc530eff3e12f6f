#pragma once
// How a transform is seen by the 2D physics (docs/architecture.md, "Physics model").
//
// The plane pose of an object is its world position x/y, a plane angle and its lossy x/y
// scale. The plane angle sums the local z angles down the hierarchy, each one reversed under
// a mirrored parent (an odd number of negative x/y scales), so it turns the way the object is
// drawn. Rotations about x and y neither turn nor squash a plane shape.

#include "engine/core/math.h"

namespace engine {

class Transform;

struct Pose2D {
  Vector2 position;
  float angle = 0;      // degrees, counter-clockwise on screen
  Vector2 scale{1, 1};  // lossy x/y scale, signs kept
  bool mirrored() const { return scale.x * scale.y < 0; }
  // Object-local point (scale included) to world, and back.
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
};

namespace Pose2DRules {
// The z angle of a rotation, in degrees (the part applied first, so x/y turns leave it).
float LocalZAngle(Quaternion q);
Pose2D WorldPose(const Transform& t);
// Sets the world x/y and the plane angle; keeps the world z and the local x/y rotations.
void Write(Transform& t, Vector2 position, float angleDeg);
// The same, given the parent's plane angle and whether the parent chain mirrors (-1) or not
// (1), when the caller knows them.
void Write(Transform& t, Vector2 position, float angleDeg, float parentAngle, float parentParity);
// Rotates v by deg degrees counter-clockwise.
Vector2 Rotate(Vector2 v, float deg);
}  // namespace Pose2DRules

}  // namespace engine
