#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A capsule filling a `size` box: two half circles joined by straight sides. A capsule
// shorter than it is wide (along its direction) is a circle of the smaller extent.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);
  void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const override;

 private:
  Vector2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
