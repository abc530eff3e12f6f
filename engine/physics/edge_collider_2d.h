#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An open line through the points (local, offset added), solid from both sides.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> points);
  void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
