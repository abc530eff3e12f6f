#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// A circle centred on the offset. Under uneven scale it stays round, sized by the larger axis.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
