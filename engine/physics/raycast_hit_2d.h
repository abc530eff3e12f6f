#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// One hit of a ray. Reads as false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // of the cast length
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
