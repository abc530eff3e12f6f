/*
 * Breaks a capsule into one circle, or into two end circles and a rectangle between them, in the
 * scaled local frame. Changing the size or direction marks the shape dirty, so the world builds it
 * again.
 */
#include "engine/physics/capsule_collider_2d.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 s) {
  if (!Finite(s)) {
    Log::Error("CapsuleCollider2D: size must be finite");
    return;
  }
  size_ = s;
  MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  direction_ = d;
  MarkShapeDirty();
}

void CapsuleCollider2D::BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const {
  Vector2 c = Scaled(offset(), scale);
  float w = std::fabs(size_.x * scale.x), h = std::fabs(size_.y * scale.y);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float across = vertical ? w : h, along = vertical ? h : w;
  float r = std::min(across, along) * 0.5f;
  // Size (0.5, 1), vertical and unscaled, gives r = 0.25 and half = 0.25, so the end circles sit
  // at y = ±0.25 from the centre.
  float half = along * 0.5f - r;  // half length of the straight part
  Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
  Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
  using Kind = detail::Shape2D::Kind;
  // Without this exit a wide capsule would yield two coinciding circles and a rectangle of no
  // length.
  if (half <= 1e-4f) {
    out.push_back({Kind::Circle, c, r, {}});
    return;
  }
  out.push_back({Kind::Circle, c + axis * half, r, {}});
  out.push_back({Kind::Circle, c - axis * half, r, {}});
  out.push_back({Kind::Polygon,
                 c,
                 0,
                 {c - axis * half - side * r, c - axis * half + side * r, c + axis * half + side * r,
                  c + axis * half - side * r}});
}

}  // namespace engine
