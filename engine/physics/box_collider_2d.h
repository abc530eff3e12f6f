#pragma once
#include "engine/physics/collider_2d.h"

namespace engine {

// An upright box of `size` (world units before scale) centred on the offset.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);
  void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
