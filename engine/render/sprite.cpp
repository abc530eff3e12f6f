/*
 * Builds sprites from a texture rectangle and carries their local box into world space.
 */
#include "engine/render/sprite.h"

namespace engine {

// A zero or negative scale becomes 100, because size() divides by it.
Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, std::string name, Vector2 pivot,
                                            float pixelsPerUnit) {
  // Read here, before the texture is moved away below; no texture gives an empty rectangle.
  Rect r(0, 0, static_cast<float>(texture ? texture->width() : 0), static_cast<float>(texture ? texture->height() : 0));
  return std::make_shared<Sprite>(std::move(name), std::move(texture), r, pivot, pixelsPerUnit);
}

void Sprite::WorldCorners(const Matrix4x4& m, Vector3 (&out)[4]) const {
  // A 64 by 32 pixel sprite at 100 pixels per unit with a centred pivot spans (-0.32, -0.16) to
  // (0.32, 0.16).
  Vector2 a = localMin(), b = localMax();
  out[0] = m.MultiplyPoint3x4({a.x, a.y, 0});
  out[1] = m.MultiplyPoint3x4({b.x, a.y, 0});
  out[2] = m.MultiplyPoint3x4({b.x, b.y, 0});
  out[3] = m.MultiplyPoint3x4({a.x, b.y, 0});
}

}  // namespace engine
