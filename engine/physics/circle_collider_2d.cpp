/*
 * Gives the world a single circle in the scaled local frame, and marks it dirty when the radius
 * changes.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

void CircleCollider2D::SetRadius(float r) {
  if (!std::isfinite(r) || r <= 0) {
    Log::Error("CircleCollider2D: radius must be a positive number");
    return;
  }
  radius_ = r;
  MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const {
  detail::Shape2D s;
  s.kind = detail::Shape2D::Kind::Circle;
  s.center = Scaled(offset(), scale);
  // Signs are dropped before comparing: radius 0.5 under scale (2, -3) becomes 1.5.
  s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.push_back(std::move(s));
}

}  // namespace engine
