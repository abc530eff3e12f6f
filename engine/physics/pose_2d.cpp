/*
 * Reduces a transform hierarchy to a flat pose of position, angle and x/y scale, and writes such a
 * pose back. Compose gathers angle, mirroring and scale from the root down, and WorldPose pairs
 * that with the world position. Write reverses the angle sum for the local rotation, then solves
 * the parent's matrix for the local position.
 */
#include "engine/physics/pose_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

namespace {
struct Chain {
  float angle = 0;
  float parity = 1;  // -1 when the chain down to here mirrors
  Vector2 scale{1, 1};
};

// Recurses to the root first, so each angle is signed by the mirroring above it. Under a parent at
// 30 degrees with scale (-1, 1), a local angle of 20 gives 30 - 20 = 10.
Chain Compose(const Transform& t) {
  Chain up = t.parent() ? Compose(*t.parent()) : Chain{};
  Vector3 s = t.localScale();
  Chain c;
  c.angle = up.angle + up.parity * Pose2DRules::LocalZAngle(t.localRotation());
  c.parity = (s.x * s.y < 0) ? -up.parity : up.parity;
  c.scale = {up.scale.x * s.x, up.scale.y * s.y};
  return c;
}

bool IsPlaneRotation(Quaternion q) { return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f; }

// The local position that puts `t` at world (x, y) under its parent, keeping its world z. A
// parent flattened to zero depth has no inverse; then the plane part is solved alone.
bool LocalPositionFor(const Transform& t, Vector2 world, Vector3& out) {
  // The transform must have a parent; Write checks this before calling.
  const Matrix4x4& m = t.parent()->localToWorldMatrix();
  auto a = [&](int row, int col) { return m.at(row, col); };
  Vector3 lp = t.localPosition();
  float z = a(2, 0) * lp.x + a(2, 1) * lp.y + a(2, 2) * lp.z;  // the world z it has now, less the parent's
  Vector3 w{world.x - a(0, 3), world.y - a(1, 3), z};
  float det = a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) - a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
              a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
  // Cramer's rule: each local coordinate is the determinant with its column replaced by the
  // target, divided by the full determinant.
  if (std::fabs(det) > 1e-9f) {
    auto col = [&](int c, Vector3 v) {  // determinant with column c replaced by v
      float r[3][3] = {{a(0, 0), a(0, 1), a(0, 2)}, {a(1, 0), a(1, 1), a(1, 2)}, {a(2, 0), a(2, 1), a(2, 2)}};
      r[0][c] = v.x;
      r[1][c] = v.y;
      r[2][c] = v.z;
      return r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) - r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
             r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
    };
    out = {col(0, w) / det, col(1, w) / det, col(2, w) / det};
    return true;
  }
  float det2 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  // The parent is flat in x/y as well, so no local position can be found and the caller leaves the
  // old one.
  if (std::fabs(det2) < 1e-12f) return false;
  // Local z is kept, so its share of world x/y is subtracted before solving the 2x2 system.
  float rx = w.x - a(0, 2) * lp.z, ry = w.y - a(1, 2) * lp.z;
  out = {(rx * a(1, 1) - a(0, 1) * ry) / det2, (a(0, 0) * ry - a(1, 0) * rx) / det2, lp.z};
  return true;
}
}  // namespace

Vector2 Pose2D::TransformPoint(Vector2 local) const {
  return position + Pose2DRules::Rotate({local.x * scale.x, local.y * scale.y}, angle);
}

Vector2 Pose2D::InverseTransformPoint(Vector2 world) const {
  // Undoes TransformPoint in reverse order: position, rotation, then scale. An axis scaled to zero
  // yields 0 instead of dividing by zero.
  Vector2 p = Pose2DRules::Rotate(world - position, -angle);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(p.x, scale.x), div(p.y, scale.y)};
}

namespace Pose2DRules {

float LocalZAngle(Quaternion q) {
  // A quaternion stores half the angle: z and w both near 0.707 give 2 * 45 = 90 degrees.
  if (IsPlaneRotation(q)) return 2.0f * std::atan2(q.z, q.w) * Mathf::Rad2Deg;
  return q.eulerAngles().z;
}

Vector2 Rotate(Vector2 v, float deg) {
  float r = deg * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Pose2D WorldPose(const Transform& t) {
  Chain c = Compose(t);
  Vector3 p = t.position();
  return {{p.x, p.y}, c.angle, c.scale};
}

void Write(Transform& t, Vector2 position, float angleDeg) {
  Chain up = t.parent() ? Compose(*t.parent()) : Chain{};
  Write(t, position, angleDeg, up.angle, up.parity);
}

void Write(Transform& t, Vector2 position, float angleDeg, float parentAngle, float parentParity) {
  // Inverts the sum in Compose; parity is 1 or -1, so multiplying by it again undoes it. World 10
  // under a mirrored parent at 30 gives -(10 - 30) = 20.
  float local = parentParity * (angleDeg - parentAngle);
  Quaternion q = t.localRotation();
  if (IsPlaneRotation(q)) {
    float h = 0.5f * local * Mathf::Deg2Rad;
    t.SetLocalRotation({0, 0, std::sin(h), std::cos(h)});
  } else {
    Vector3 e = q.eulerAngles();
    t.SetLocalRotation(Quaternion::Euler(e.x, e.y, local));
  }
  if (t.parent()) {
    Vector3 local;
    // If there is no solution the position stays, though the new rotation has already been set.
    if (LocalPositionFor(t, position, local)) t.SetLocalPosition(local);
  } else {
    t.SetLocalPosition({position.x, position.y, t.localPosition().z});
  }
}

}  // namespace Pose2DRules
}  // namespace engine
