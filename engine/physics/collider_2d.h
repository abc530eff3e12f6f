#pragma once
// Base of the 2D colliders. A collider rides on the body of its own object, else on the
// nearest ancestor's (a compound shape), else on a static body of its own that follows its
// transform. Geometry is in the object's local plane frame; the transform's x/y lossy scale
// applies, and a negative one mirrors the shape.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

namespace detail {
// One primitive of a collider's geometry in its object's scaled local frame.
struct Shape2D {
  enum class Kind { Circle, Polygon, Segment };
  Kind kind = Kind::Circle;
  Vector2 center;
  float radius = 0;
  std::vector<Vector2> points;  // polygon outline (any winding, convex or not) or segment ends
};
}  // namespace detail

class Collider2D : public Component {
 public:
  static constexpr int ExecutionOrder = -1000;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool on);
  float friction() const { return friction_; }
  void SetFriction(float f);
  // Restitution, 0 (no bounce) to 1.
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 o);

  // The body this collider rides on; null when it has a static body of its own.
  Rigidbody2D* attachedRigidbody() const { return host_; }
  // True when the world point lies inside (on the edge counts; segments never contain).
  bool OverlapPoint(Vector2 worldPoint);

  void OnEnable() override;
  void OnDisable() override;

  // Scaled local geometry: `scale` is the object's lossy x/y scale, signs kept.
  virtual void BuildShapes(Vector2 scale, std::vector<detail::Shape2D>& out) const = 0;

 protected:
  Collider2D() = default;
  // Call when the geometry changed; the world rebuilds it before the next step or query.
  void MarkShapeDirty() {
    dirty_ = true;
    warned_ = false;
  }
  static Vector2 Scaled(Vector2 p, Vector2 s) { return {p.x * s.x, p.y * s.y}; }
  static bool Finite(Vector2 v);
  // Logs an error naming `who` when a point is not finite.
  static bool AllFinite(const std::vector<Vector2>& points, const char* who);

 private:
  friend class PhysicsWorld2D;
  friend class Rigidbody2D;

  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  Vector2 offset_;

  // World state, owned by PhysicsWorld2D.
  PhysicsWorld2D* world_ = nullptr;
  Rigidbody2D* host_ = nullptr;
  b2Body* hostBody_ = nullptr;
  b2Body* ownBody_ = nullptr;  // static body of a collider without a body above it
  std::vector<b2Fixture*> fixtures_;
  uint64_t syncedVersion_ = ~0ull;
  Vector2 builtPosition_;  // relative to the host body
  float builtAngle_ = 0;
  Vector2 builtScale_{1, 1};
  int layer_ = -1;
  bool dirty_ = true;
  bool hostCheck_ = true;
  bool warned_ = false;  // a degenerate shape was reported; once per change of the geometry
};

}  // namespace engine
