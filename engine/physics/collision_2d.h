#pragma once
// What a 2D contact hook receives. Valid only during the hook; keep Ref<> to what you need.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vector2 point;         // world
  Vector2 normal;        // unit, from the other collider towards this one
  float separation = 0;  // negative while overlapping, world units
};

// Seen from the object that receives it: `collider` is the other side, `otherCollider` ours.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other side's body; null for a static collider
  Rigidbody2D* otherRigidbody = nullptr;  // our body
  GameObject* gameObject = nullptr;       // the other collider's object
  // The other side's velocity minus ours at the first contact point, units per second. For an
  // enter it is taken before the step resolved the impact, so its length is the impact speed.
  Vector2 relativeVelocity;
  // World contact points; empty for an exit.
  std::vector<ContactPoint2D> contacts;

  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace engine
