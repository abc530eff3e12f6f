/*
 * Turns a list of points into coloured triangles and tests pointers against the same segments.
 * Populate and Raycast each walk neighbouring pairs of points and share nothing but the points and
 * the thickness.
 */
#include "engine/ui/polyline.h"

namespace engine::ui {

void Polyline::Populate(UiMesh& mesh) {
  if (points_.size() < 2 || thickness_ <= 0) return;
  const float half = thickness_ * 0.5f;
  const Color c = drawColor();
  UiTriangles t;
  auto tri = [&](Vector2 a, Vector2 b, Vector2 d) {
    for (Vector2 p : {a, b, d}) t.vertices.push_back({p, {}, c});
  };
  Vector2 previousNormal;
  bool hasPrevious = false;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector2 a = points_[i], b = points_[i + 1];
    const Vector2 d = b - a;
    // A segment this short has no usable direction. Skipping it leaves previousNormal alone, so
    // the wedge joins the real segments on either side.
    if (d.sqrMagnitude() < 1e-12f) continue;
    const Vector2 n = Vector2::Perpendicular(d.normalized()) * half;
    tri(a - n, b - n, b + n);
    tri(a - n, b + n, a + n);
    // The wedge between this segment and the one before, on both sides of the joint.
    if (hasPrevious) {
      tri(a, a + previousNormal, a + n);
      tri(a, a - previousNormal, a - n);
    }
    previousNormal = n;
    hasPrevious = true;
  }
  if (!t.vertices.empty()) mesh.Add(std::move(t));
}

bool Polyline::Raycast(Vector2 p) const {
  const float half = thickness_ * 0.5f;
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector2 a = points_[i], d = points_[i + 1] - a;
    const float len2 = d.sqrMagnitude();
    // Clamping to the segment makes the touch area round past the end points. A zero-length
    // segment tests its point alone, avoiding a division by zero.
    const float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, d) / len2) : 0.0f;
    if ((a + d * t - p).sqrMagnitude() <= half * half) return true;
  }
  return false;
}

}  // namespace engine::ui
