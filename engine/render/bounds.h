/*
 * Stores the box as centre and full size and works out its corners on demand, faces included in
 * the containment test.
 */
#pragma once
// An axis-aligned box in world space.

#include "engine/core/math.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 size;
  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector3 p) const {
    Vector3 a = min(), b = max();
    return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
  }
  static Bounds FromPoints(const Vector3* p, int n) {
    // Both corners start from the first point, so n must be at least 1; one point gives a box of
    // size zero.
    Vector3 a = p[0], b = p[0];
    for (int i = 1; i < n; ++i) {
      a = {std::min(a.x, p[i].x), std::min(a.y, p[i].y), std::min(a.z, p[i].z)};
      b = {std::max(b.x, p[i].x), std::max(b.y, p[i].y), std::max(b.z, p[i].z)};
    }
    return {(a + b) * 0.5f, b - a};
  }
};

}  // namespace engine
