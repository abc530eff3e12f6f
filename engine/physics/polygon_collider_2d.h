#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A closed outline of points (local, offset added). Concave outlines and outlines of more
// than eight points are cut into triangles; a degenerate outline logs an error and adds no
// shape.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
