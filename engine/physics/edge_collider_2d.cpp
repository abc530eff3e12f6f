/*
 * Turns a line of points into one segment for each pair of neighbours, so 4 points give 3 segments
 * and a single point gives none. The offset is added before scaling.
 */
#include "engine/physics/edge_collider_2d.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  if (!AllFinite(points, "EdgeCollider2D")) return;
  points_ = std::move(points);
  MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const {
  for (size_t i = 1; i < points_.size(); ++i)
    out.push_back({detail::Shape2D::Kind::Segment,
                   {},
                   0,
                   {Scaled(points_[i - 1] + offset(), scale), Scaled(points_[i] + offset(), scale)}});
}

}  // namespace engine
