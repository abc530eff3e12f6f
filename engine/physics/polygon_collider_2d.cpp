/*
 * Stores a local outline and emits it as one polygon, adding the offset before scaling.
 */
#include "engine/physics/polygon_collider_2d.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  // One non-finite point rejects the whole list and keeps the old outline.
  if (!AllFinite(points, "PolygonCollider2D")) return;
  points_ = std::move(points);
  MarkShapeDirty();
}

void PolygonCollider2D::BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const {
  detail::Shape2D s;
  s.kind = detail::Shape2D::Kind::Polygon;
  for (Vector2 p : points_) s.points.push_back(Scaled(p + offset(), scale));
  out.push_back(std::move(s));
}

}  // namespace engine
