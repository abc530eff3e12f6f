/*
 * Gives the world one four-cornered polygon per box, and marks the shape dirty when its size
 * changes.
 */
#include "engine/physics/box_collider_2d.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 s) {
  if (!Finite(s)) {
    Log::Error("BoxCollider2D: size must be finite");
    return;
  }
  size_ = s;
  MarkShapeDirty();
}

void BoxCollider2D::BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const {
  Vector2 c = Scaled(offset(), scale);
  // Only the offset keeps the scale's sign: offset (1, 0), size (2, 1) and scale (-2, 1) give x
  // from -4 to 0.
  float hx = std::fabs(size_.x * scale.x) * 0.5f, hy = std::fabs(size_.y * scale.y) * 0.5f;
  detail::Shape2D s;
  s.kind = detail::Shape2D::Kind::Polygon;
  s.points = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
  out.push_back(std::move(s));
}

}  // namespace engine
