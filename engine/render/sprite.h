#pragma once
// A sprite: a named rectangle of a texture with a pivot. Its local quad lies in the xy plane,
// one unit per `pixelsPerUnit` texture pixels, with the pivot at the origin.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite final {
 public:
  // rect: texture pixels, origin top-left. pivot: fraction of the rect from its bottom-left.
  Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f);
  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture, std::string name,
                                             Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units, and the local-space box (min corner, max corner).
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  Vector2 localMin() const { return {-pivot_.x * size().x, -pivot_.y * size().y}; }
  Vector2 localMax() const { return localMin() + size(); }
  // The local box's corners under a matrix: bottom-left, bottom-right, top-right, top-left.
  void WorldCorners(const Matrix4x4& localToWorld, Vector3 (&out)[4]) const;
  Bounds WorldBounds(const Matrix4x4& localToWorld) const {
    Vector3 c[4];
    WorldCorners(localToWorld, c);
    return Bounds::FromPoints(c, 4);
  }

 private:
  std::string name_;
  std::shared_ptr<const Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
