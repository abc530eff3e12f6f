#pragma once
// The 3D extras: point bodies with gravity, ground planes, 3D triggers and contacts, and
// cloth nets, stepped with the 2D world in each physics step. Small and our own: bodies do
// not collide with each other, only with ground planes; every other meeting of colliders is
// reported (trigger enter and exit, collision enter) and not resolved. Hooks are raised
// after the step, like the 2D ones.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_debug_draw_2d.h"

namespace engine {

class Rigidbody;
class Collider;
class ClothNet;

class PhysicsWorld3D final : public RuntimeSystem {
 public:
  // The current runtime's world; one is added on first use when the app did not add it.
  static PhysicsWorld3D& Get();
  static PhysicsWorld3D* Find();

  int priority() const override { return -90; }
  void OnPhysicsStep(float dt) override;
  void OnPhysicsContacts() override;

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);

  // Colliders overlapping a sphere, in the order they were added.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, bool includeTriggers = true) const;
  // Bodies as points and cloth nets as lines, seen from the front (x/y).
  std::vector<DebugShape2D> DebugShapes() const;

  // ---- used by the components ----
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void AddCloth(ClothNet* n);
  void RemoveCloth(ClothNet* n);

 private:
  enum class Kind { Trigger, Collision };
  struct Event {
    Kind kind;
    bool enter;
    Ref<Collider> a, b;
    Vector3 point, normal;  // normal towards a
    Vector3 relative;       // b's velocity minus a's
  };
  void Integrate(float dt);
  void Ground(Rigidbody* rb, float dt);
  void FindPairs();
  Vector3 VelocityOf(const Collider* c) const;
  static void Deliver(const Event& e);

  Vector3 gravity_{0, -9.81f, 0};
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<ClothNet*> cloths_;
  std::map<std::pair<uint64_t, uint64_t>, bool> touching_;  // collider ids -> is a trigger pair
  std::vector<Event> pending_;
  std::vector<Rigidbody*> attached_;  // FindPairs' body of each collider, reused
};

}  // namespace engine
