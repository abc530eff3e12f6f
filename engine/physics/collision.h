#pragma once
// What a 3D contact hook receives (the 3D extras). Valid only during the hook.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct Collision {
  Collider* collider = nullptr;      // the other side
  Collider* thisCollider = nullptr;  // ours
  Rigidbody* rigidbody = nullptr;    // the other side's body, if any
  GameObject* gameObject = nullptr;  // the other collider's object
  Vector3 point;                     // world
  Vector3 normal;                    // unit, from the other side towards ours
  Vector3 relativeVelocity;          // the other side's velocity minus ours

  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
};

}  // namespace engine
