#pragma once
// Box2D side of PhysicsWorld2D, shared by the physics sources only.

#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <utility>

#include "engine/physics/detail/contact_tracker_2d.h"
#include "engine/physics/physics_world_2d.h"

namespace engine {

namespace detail {
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
}  // namespace detail

struct PhysicsWorld2D::Impl final : b2ContactFilter, b2DestructionListener {
  explicit Impl(PhysicsWorld2D& owner);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  PhysicsWorld2D& owner;
  ContactTracker2D contacts;  // before the world: it must outlive it
  b2World world;
  b2Body* ground = nullptr;  // the fixed end of hinges without a connected body
  std::set<std::pair<uint64_t, uint64_t>> ignoredPairs;
};

}  // namespace engine
