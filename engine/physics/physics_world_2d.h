#pragma once
// The 2D physics world: one per runtime, a RuntimeSystem over Box2D. Each physics step it
// brings bodies up to date with transform writes, steps the world, writes body poses back to
// the transforms, and then raises the contact and trigger hooks buffered during the step, so
// no game code ever runs inside Box2D. Bodies, colliders and joints may be created and
// destroyed at any time, hooks included. The transform model is in docs/architecture.md.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_debug_draw_2d.h"
#include "engine/physics/physics_settings_2d.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

class Rigidbody2D;
class Collider2D;
class HingeJoint2D;
class AreaEffector2D;

class PhysicsWorld2D final : public RuntimeSystem {
 public:
  // All layers but "Ignore Raycast" (2).
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
  static constexpr uint32_t AllLayers = ~0u;

  PhysicsWorld2D();
  ~PhysicsWorld2D() override;

  // The current runtime's world; one is added on first use when the app did not add it.
  static PhysicsWorld2D& Get();
  static PhysicsWorld2D* Find();

  int priority() const override { return -100; }
  void OnPhysicsStep(float dt) override;
  void OnPhysicsContacts() override;

  // ---- settings ----
  void Apply(const PhysicsSettings2D& settings);
  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  int velocityIterations() const { return velocityIterations_; }
  void SetVelocityIterations(int n);
  int positionIterations() const { return positionIterations_; }
  void SetPositionIterations(int n);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

  // ---- who touches whom; changes re-filter existing contacts before the next step ----
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // Layers that `layer` touches, one bit each.
  uint32_t GetLayerCollisionMask(int layer) const;
  void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

  // ---- queries; they see every transform write and new collider made so far ----
  // Rays starting inside a collider do not hit it. A distance <= 0 or a zero direction hits
  // nothing.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                       uint32_t layerMask = DefaultRaycastLayers);
  // Nearest first.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                       uint32_t layerMask = DefaultRaycastLayers);
  Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
  Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDeg, uint32_t layerMask = DefaultRaycastLayers);
  std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg,
                                         uint32_t layerMask = DefaultRaycastLayers);
  Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);

  // Every collider, joint and current contact, in world coordinates.
  std::vector<DebugShape2D> DebugShapes() const;

  // Brings the world up to date with transform writes and new or changed components. Runs
  // before every step and query; call it yourself only to read body poses early.
  void SyncTransforms();

  // Counts, for tests and the debug overlay.
  int bodyCount() const;
  int contactCount() const;
  // Box2D's own timing of the last world step, milliseconds (benchmarks).
  float lastStepMilliseconds() const;

  // ---- used by the components ----
  struct Impl;
  Impl& impl() { return *impl_; }
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AddHinge(HingeJoint2D* h);
  void RemoveHinge(HingeJoint2D* h);
  void AddEffector(AreaEffector2D* e);
  void RemoveEffector(AreaEffector2D* e);
  void MarkBodyChanged(Rigidbody2D* rb);
  void RefilterRagdoll(Rigidbody2D* root);
  float lastStep() const { return lastStep_; }

 private:
  void DropDestroyed();
  void RefreshHierarchy();
  void SyncBodies();
  void SyncColliders();
  void SyncHinges();
  void RefreshMass(Rigidbody2D* rb);
  void BuildFixtures(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  void ResolveHost(Collider2D* c);
  void BuildHinge(HingeJoint2D* h);
  void DestroyHinge(HingeJoint2D* h);
  void CreateBodyNow(Rigidbody2D* rb);
  void ApplyEffectors();
  void WriteBack();
  void RecordVersions();
  void Refilter(Collider2D* c);
  void RefilterLayers(int layerA, int layerB);
  bool ShouldCollide(Collider2D* a, Collider2D* b) const;
  std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, uint32_t mask, bool nearestOnly);
  template <class F>
  void QueryAabb(Vector2 lo, Vector2 hi, uint32_t mask, F&& visit);
  bool Accepts(const Collider2D* c, uint32_t mask) const;

  std::unique_ptr<Impl> impl_;
  std::vector<Rigidbody2D*> bodies_;      // creation order
  std::vector<Rigidbody2D*> writeOrder_;  // parents before children
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> hinges_;
  std::vector<AreaEffector2D*> effectors_;
  uint32_t layerMasks_[32];
  int velocityIterations_ = 8;
  int positionIterations_ = 3;
  bool queriesHitTriggers_ = true;
  bool hierarchyDirty_ = true;
  float lastStep_ = 0.02f;
  friend class ContactTracker2D;
};

}  // namespace engine
