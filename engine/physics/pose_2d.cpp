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
}  // namespace

Vector2 Pose2D::TransformPoint(Vector2 local) const {
  return position + Pose2DRules::Rotate({local.x * scale.x, local.y * scale.y}, angle);
}

Vector2 Pose2D::InverseTransformPoint(Vector2 world) const {
  Vector2 p = Pose2DRules::Rotate(world - position, -angle);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(p.x, scale.x), div(p.y, scale.y)};
}

namespace Pose2DRules {

float LocalZAngle(Quaternion q) {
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
  float local = up.parity * (angleDeg - up.angle);
  Quaternion q = t.localRotation();
  if (IsPlaneRotation(q)) {
    float h = 0.5f * local * Mathf::Deg2Rad;
    t.SetLocalRotation({0, 0, std::sin(h), std::cos(h)});
  } else {
    Vector3 e = q.eulerAngles();
    t.SetLocalRotation(Quaternion::Euler(e.x, e.y, local));
  }
  if (t.parent()) {
    t.SetPosition({position.x, position.y, t.position().z});
  } else {
    t.SetLocalPosition({position.x, position.y, t.localPosition().z});
  }
}

}  // namespace Pose2DRules
}  // namespace engine
