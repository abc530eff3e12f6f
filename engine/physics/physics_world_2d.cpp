/*
 * Keeps game-side bodies, colliders, hinges and effectors in step with a Box2D world. The Add
 * calls register a component, and later changes mostly set flags or version numbers, which
 * SyncTransforms turns into Box2D objects. A physics step syncs transforms in, pushes effector
 * forces, steps Box2D, writes poses back and records transform versions, so that the world's own
 * writes are not read as teleports. Contact hooks are raised by a separate call. Components and
 * Box2D objects point at each other with raw pointers, so each removal clears both sides before
 * the Box2D object goes.
 */
#include "engine/physics/physics_world_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/area_effector_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/shape_geometry_2d.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/pose_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

using detail::FromB2;
using detail::ToB2;

namespace {
// Used for positions, scales and, in SyncBodies, angles in radians.
constexpr float kPoseEpsilon = 1e-5f;

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon; }
bool FinitePose(const Pose2D& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle) &&
         std::isfinite(p.scale.x) && std::isfinite(p.scale.y);
}
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
bool ValidLayer(int l) { return l >= 0 && l < 32; }
// The smaller id comes first, so argument order does not matter: ids 9 and 4 give (4, 9) either
// way round.
std::pair<uint64_t, uint64_t> PairKey(const Collider2D* a, const Collider2D* b) {
  return std::minmax(a->instanceId(), b->instanceId());
}
// The body a component on this object (or below it) belongs to: the nearest one up the
// hierarchy that is in the world and not going away.
Rigidbody2D* NearestBody(Transform* from) {
  // The search includes the starting object itself, so a caller looking for a parent body must
  // pass the parent transform. Disabled bodies are passed over and the climb goes on.
  for (Transform* t = from; t; t = t->parent())
    for (auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->isActiveAndEnabled() && !rb->isBeingDestroyed())
        return rb;
  return nullptr;
}
template <class T>
void Erase(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
// Destroying the whole object counts as well as destroying the component alone.
bool Leaving(const Component* c) { return c->isBeingDestroyed() || c->gameObject().isBeingDestroyed(); }
}  // namespace

// ---------------------------------------------------------------- Box2D side

PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o) : owner(o), contacts(), world(b2Vec2(0, -9.81f)) {
  // Box2D keeps these as plain pointers and never frees them.
  world.SetContactListener(&contacts);
  world.SetContactFilter(this);
  world.SetDestructionListener(this);
  b2BodyDef def;
  // A default body is static and sits at the origin unrotated. BuildHinge uses it as the other end
  // of a hinge with no connected body, so such a hinge's connected anchor is a world point.
  ground = world.CreateBody(&def);
}

// Box2D asks this when a fixture pair's bounds start to overlap and again after a refilter. It
// replaces Box2D's category and mask test, so the layer rules live only in layerMasks_.
bool PhysicsWorld2D::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = detail::ColliderOf(a);
  Collider2D* cb = detail::ColliderOf(b);
  return ca && cb && owner.ShouldCollide(ca, cb);
}

// Box2D calls this only for joints lost through DestroyBody, not for those passed to DestroyJoint,
// which is why DestroyHinge clears the pointer itself.
void PhysicsWorld2D::Impl::SayGoodbye(b2Joint* joint) {
  // A body went and took the joint with it; the hinge waits to be rebuilt.
  if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
    h->joint_ = nullptr;
    h->dirty_ = true;
  }
}

// ---------------------------------------------------------------- system

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>(*this)) {
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), AllLayers);
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<PhysicsWorld2D>() : nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
  if (PhysicsWorld2D* w = Find()) return *w;
  return Runtime::Current().AddSystem<PhysicsWorld2D>();
}

// Forces must go in before Step, which uses them up. RecordVersions must follow WriteBack, or the
// next sync would take the step's own results for game writes.
void PhysicsWorld2D::OnPhysicsStep(float dt) {
  lastStep_ = dt;
  SyncTransforms();
  ApplyEffectors();
  impl_->world.Step(dt, velocityIterations_, positionIterations_);
  WriteBack();
  RecordVersions();
}

void PhysicsWorld2D::OnPhysicsContacts() { impl_->contacts.Raise(); }

// ---------------------------------------------------------------- settings

void PhysicsWorld2D::Apply(const PhysicsSettings2D& s) {
  SetGravity(s.gravity);
  SetVelocityIterations(s.velocityIterations);
  SetPositionIterations(s.positionIterations);
  queriesHitTriggers_ = s.queriesHitTriggers;
  for (auto& [layer, name] : s.layerNames) {
    if (ValidLayer(layer))
      Layers::SetName(layer, name);
    else
      Log::Error(Log::Text("PhysicsSettings2D: layer ", layer, " is not in 0..31"));
  }
  // Starting from full masks makes a second Apply replace the earlier ignored pairs, including
  // those set through IgnoreLayerCollision, rather than add to them.
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), AllLayers);
  for (auto [a, b] : s.ignoredLayerPairs) IgnoreLayerCollision(a, b, true);
  // IgnoreLayerCollision refilters only the layers it is given. Pairs switched back on by the
  // reset above need this full pass.
  for (Collider2D* c : colliders_) Refilter(c);
}

Vector2 PhysicsWorld2D::gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    Log::Error("PhysicsWorld2D: gravity must be finite");
    return;
  }
  impl_->world.SetGravity(ToB2(g));
  // Box2D does not move sleeping bodies, so without this a resting body would ignore the new
  // gravity.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_) rb->body_->SetAwake(true);
}

// Zero or negative counts become 1, so the solver runs at least one pass.
void PhysicsWorld2D::SetVelocityIterations(int n) { velocityIterations_ = std::max(1, n); }
void PhysicsWorld2D::SetPositionIterations(int n) { positionIterations_ = std::max(1, n); }

// ---------------------------------------------------------------- filtering

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error(Log::Text("IgnoreLayerCollision: layers ", a, " and ", b, " must be in 0..31"));
    return;
  }
  if (ignore) {
    // Both rows change together to keep the matrix symmetric, which lets ShouldCollide read one
    // row only. For layers 3 and 5, bit 5 of row 3 and bit 3 of row 5 are cleared.
    layerMasks_[a] &= ~(1u << b);
    layerMasks_[b] &= ~(1u << a);
  } else {
    layerMasks_[a] |= 1u << b;
    layerMasks_[b] |= 1u << a;
  }
  RefilterLayers(a, b);
}

// An out-of-range layer reads as not ignored here, yet GetLayerCollisionMask gives it an empty
// mask and ShouldCollide refuses it.
bool PhysicsWorld2D::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (layerMasks_[a] & (1u << b)) == 0;
}

uint32_t PhysicsWorld2D::GetLayerCollisionMask(int layer) const { return ValidLayer(layer) ? layerMasks_[layer] : 0; }

void PhysicsWorld2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b || a == b) return;
  auto key = PairKey(a, b);
  if (ignore)
    impl_->ignoredPairs.insert(key);
  else
    impl_->ignoredPairs.erase(key);
  // Pairs already in contact were filtered under the old rule, so both colliders have to be asked
  // about again.
  Refilter(a);
  Refilter(b);
}

bool PhysicsWorld2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
  return a && b && impl_->ignoredPairs.count(PairKey(a, b)) > 0;
}

// Tests the layer matrix, then the ignored pairs, then the ragdoll rule. Bodies that share a
// topmost body pass through each other unless that root allows self collision. Colliders with no
// host skip the ragdoll rule.
bool PhysicsWorld2D::ShouldCollide(Collider2D* a, Collider2D* b) const {
  if (!ValidLayer(a->layer_) || !ValidLayer(b->layer_)) return false;
  if ((layerMasks_[a->layer_] & (1u << b->layer_)) == 0) return false;
  if (!impl_->ignoredPairs.empty() && impl_->ignoredPairs.count(PairKey(a, b))) return false;
  Rigidbody2D* ra = a->host_;
  Rigidbody2D* rb = b->host_;
  if (ra && rb && ra != rb && ra->ragdollRoot_ && ra->ragdollRoot_ == rb->ragdollRoot_ &&
      !ra->ragdollRoot_->selfCollision_)
    return false;
  return true;
}

void PhysicsWorld2D::Refilter(Collider2D* c) {
  // Flags the fixture's existing contacts to be filtered again and lets new pairs form at the next
  // step.
  for (b2Fixture* f : c->fixtures_) f->Refilter();
  // Box2D leaves the contacts of a sleeping body alone; new ones would never begin.
  if (!c->fixtures_.empty() && c->hostBody_->GetType() != b2_staticBody) c->hostBody_->SetAwake(true);
}

void PhysicsWorld2D::RefilterLayers(int a, int b) {
  for (Collider2D* c : colliders_)
    if (c->layer_ == a || c->layer_ == b) Refilter(c);
}

// Needed when a root's self-collision setting changes, since Box2D keeps its earlier answer for
// existing contacts until told to ask again.
void PhysicsWorld2D::RefilterRagdoll(Rigidbody2D* root) {
  for (Rigidbody2D* rb : bodies_)
    if (rb->ragdollRoot_ == root)
      for (Collider2D* c : rb->hosted_) Refilter(c);
}

// ---------------------------------------------------------------- registry

void PhysicsWorld2D::AddBody(Rigidbody2D* rb) {
  rb->world_ = this;
  bodies_.push_back(rb);
  // The Box2D body exists as soon as this returns; parent links, ragdoll root and write order wait
  // for the next SyncTransforms.
  CreateBodyNow(rb);
  hierarchyDirty_ = true;
}

void PhysicsWorld2D::CreateBodyNow(Rigidbody2D* rb) {
  Transform& t = rb->transform();
  Pose2D pose = Pose2DRules::WorldPose(t);
  if (!FinitePose(pose)) {
    Log::Error("Rigidbody2D on '" + rb->name() + "': its transform is not finite; the body starts at the origin");
    pose = {};
  }
  b2BodyDef def;
  def.type = ToB2(rb->type_);
  def.position = ToB2(pose.position);
  // Components hold angles and angular speeds in degrees, Box2D in radians.
  def.angle = pose.angle * Mathf::Deg2Rad;
  def.linearVelocity = ToB2(rb->velocity_);
  def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = rb->drag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->freezeRotation_;
  def.bullet = rb->detection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = rb->simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = impl_->world.CreateBody(&def);
  // Recording the version and pose used here keeps the next sync from seeing a teleport and
  // WriteBack from writing a body that has not moved.
  rb->syncedVersion_ = t.poseVersion();
  rb->syncedParent_ = t.parent();
  rb->builtScale_ = pose.scale;
  rb->writtenPosition_ = pose.position;
  rb->writtenAngle_ = def.angle;
  RefreshMass(rb);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* rb) {
  Erase(bodies_, rb);
  Erase(writeOrder_, rb);
  if (rb->body_) {
    // Saved on the component so that CreateBodyNow can give the velocity back if the body is added
    // again.
    rb->velocity_ = FromB2(rb->body_->GetLinearVelocity());
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
    auto hosted = rb->hosted_;
    for (Collider2D* c : hosted) {
      // Fixtures must go while hostBody_ is still valid; DestroyBody would free them and leave
      // dangling pointers in fixtures_. The dirty flag makes the next sync find the collider
      // another body or give it a static one.
      DestroyFixtures(c);
      c->host_ = nullptr;
      c->hostBody_ = nullptr;
      c->dirty_ = true;
    }
    impl_->world.DestroyBody(rb->body_);  // its joints go with it (SayGoodbye)
    rb->body_ = nullptr;
  }
  rb->hosted_.clear();
  rb->world_ = nullptr;
  // These links are raw pointers, so they are cleared now rather than at the hierarchy refresh. A
  // cleared ragdollRoot_ also differs from whatever root the refresh finds, which forces a
  // refilter.
  for (Rigidbody2D* other : bodies_) {
    if (other->parentBody_ == rb) other->parentBody_ = nullptr;
    if (other->ragdollRoot_ == rb) other->ragdollRoot_ = nullptr;
  }
  hierarchyDirty_ = true;
}

void PhysicsWorld2D::AddCollider(Collider2D* c) {
  c->world_ = this;
  // No shape is made yet. SyncColliders finds the host and builds the fixtures, so settings
  // changed before then cost no extra build.
  c->dirty_ = true;
  c->hostCheck_ = true;
  colliders_.push_back(c);
}

// Fixtures go first, because DestroyFixtures needs hostBody_ and may refresh the mass of the host.
// Only then can the collider's own static body be destroyed.
void PhysicsWorld2D::RemoveCollider(Collider2D* c) {
  DestroyFixtures(c);
  if (c->host_) Erase(c->host_->hosted_, c);
  if (c->ownBody_) impl_->world.DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  c->host_ = nullptr;
  c->hostBody_ = nullptr;
  Erase(colliders_, c);
  // Ignored pairs are keyed by id, so they are purged here or they would outlive the collider.
  for (auto it = impl_->ignoredPairs.begin(); it != impl_->ignoredPairs.end();)
    it =
        (it->first == c->instanceId() || it->second == c->instanceId()) ? impl_->ignoredPairs.erase(it) : std::next(it);
  c->world_ = nullptr;
}

void PhysicsWorld2D::AddHinge(HingeJoint2D* h) {
  h->world_ = this;
  h->dirty_ = true;
  hinges_.push_back(h);
}

void PhysicsWorld2D::RemoveHinge(HingeJoint2D* h) {
  DestroyHinge(h);
  Erase(hinges_, h);
  h->world_ = nullptr;
}

void PhysicsWorld2D::AddEffector(AreaEffector2D* e) { effectors_.push_back(e); }
void PhysicsWorld2D::RemoveEffector(AreaEffector2D* e) { Erase(effectors_, e); }

// ---------------------------------------------------------------- sync

void PhysicsWorld2D::SyncTransforms() {
  // Box2D forbids creating or destroying objects while it is stepping, so a call from inside a
  // step changes nothing.
  if (impl_->world.IsLocked()) return;
  DropDestroyed();
  // The order matters: a reparented body sets hierarchyDirty_, the refresh sets hostCheck_ on
  // colliders and dirty_ on hinges, and hinges need finished bodies and current scale serials.
  SyncBodies();
  if (hierarchyDirty_) RefreshHierarchy();
  SyncColliders();
  for (Rigidbody2D* rb : bodies_)
    if (rb->massDirty_) RefreshMass(rb);
  SyncHinges();
}

// Each list is walked from the back because a removal erases its entry; only entries already
// visited shift down.
void PhysicsWorld2D::DropDestroyed() {
  // Destroy() takes effect at the end of the frame; the world lets go at once, so a body
  // destroyed in a hook takes no part in a later step of the same frame.
  for (size_t i = bodies_.size(); i-- > 0;)
    if (Leaving(bodies_[i])) RemoveBody(bodies_[i]);
  for (size_t i = colliders_.size(); i-- > 0;)
    if (Leaving(colliders_[i])) RemoveCollider(colliders_[i]);
  for (size_t i = hinges_.size(); i-- > 0;)
    if (Leaving(hinges_[i])) RemoveHinge(hinges_[i]);
}

void PhysicsWorld2D::SyncBodies() {
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) continue;
    Transform& t = rb->transform();
    // An unchanged version means nobody wrote the transform, which spares resting bodies the world
    // pose calculation.
    if (t.poseVersion() == rb->syncedVersion_) continue;
    // Written since the last step: teleport, keeping the velocity.
    rb->syncedVersion_ = t.poseVersion();
    if (t.parent() != rb->syncedParent_) {
      rb->syncedParent_ = t.parent();
      hierarchyDirty_ = true;
    }
    Pose2D pose = Pose2DRules::WorldPose(t);
    // The version is already recorded, so a bad transform is reported once per write and not on
    // every sync.
    if (!FinitePose(pose)) {
      Log::Error("Rigidbody2D on '" + rb->name() + "': transform is not finite; the body stays where it was");
      continue;
    }
    float angle = pose.angle * Mathf::Deg2Rad;
    // A version can change with the pose staying the same; skipping SetTransform then leaves a
    // sleeping body asleep.
    if (!Near(FromB2(rb->body_->GetPosition()), pose.position) ||
        std::fabs(rb->body_->GetAngle() - angle) > kPoseEpsilon) {
      rb->body_->SetTransform(ToB2(pose.position), angle);
      if (rb->type_ == RigidbodyType2D::Dynamic) rb->body_->SetAwake(true);
    }
    // Without this WriteBack would take the teleport itself for simulated motion.
    rb->writtenPosition_ = pose.position;
    rb->writtenAngle_ = angle;
    if (!Near(pose.scale, rb->builtScale_)) {
      rb->builtScale_ = pose.scale;
      // Hinges compare this count to learn that their scaled anchors are out of date. Colliders
      // compare the scale directly.
      ++rb->scaleSerial_;
    }
  }
}

void PhysicsWorld2D::RefreshHierarchy() {
  hierarchyDirty_ = false;
  for (Rigidbody2D* rb : bodies_) {
    Transform* parent = rb->transform().parent();
    rb->parentBody_ = parent ? NearestBody(parent) : nullptr;
    if (rb->parentBody_ && !rb->parentBody_->body_) rb->parentBody_ = nullptr;
    int depth = 0;
    for (Transform* t = parent; t; t = t->parent()) ++depth;
    // Depth counts every transform above, not just bodies: a body below two plain objects has
    // depth 2. A parent body is therefore always shallower than its children.
    rb->depth_ = depth;
  }
  // A second pass, because the climb to the root needs every parentBody_ link to be fresh. A body
  // with no parent body is its own root.
  for (Rigidbody2D* rb : bodies_) {
    Rigidbody2D* root = rb;
    while (root->parentBody_) root = root->parentBody_;
    if (root != rb->ragdollRoot_) {
      rb->ragdollRoot_ = root;
      for (Collider2D* c : rb->hosted_) Refilter(c);
    }
  }
  // WriteBack relies on parents coming first. The stable sort keeps creation order among bodies of
  // equal depth.
  writeOrder_ = bodies_;
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
  for (Collider2D* c : colliders_) c->hostCheck_ = true;
  for (HingeJoint2D* h : hinges_)
    if (!h->joint_ || h->attachedRigidbody() != h->builtBody_) h->dirty_ = true;
}

void PhysicsWorld2D::SyncColliders() {
  for (Collider2D* c : colliders_) {
    Transform& t = c->transform();
    bool moved = t.poseVersion() != c->syncedVersion_;
    int layer = c->gameObject().layer();
    // A layer change alone needs no new shapes. A dirty collider is skipped here because
    // BuildFixtures reads the layer itself.
    if (layer != c->layer_ && !c->dirty_) {
      c->layer_ = layer;
      Refilter(c);
    }
    if (!moved && !c->dirty_ && !c->hostCheck_) continue;
    c->syncedVersion_ = t.poseVersion();
    if (c->hostCheck_ || moved) {
      c->hostCheck_ = false;
      Rigidbody2D* host = NearestBody(&t);
      if (host && !host->body_) host = nullptr;
      // Besides a changed host, a collider with neither a host nor a static body of its own has
      // nothing to hold its shapes and must be built.
      if (host != c->host_ || (!host && !c->ownBody_)) c->dirty_ = true;
    }
    if (c->dirty_) {
      BuildFixtures(c);
      continue;
    }
    // Moved: a shape riding a body is rebuilt when its place on the body changed; a shape
    // with a static body of its own moves that body.
    Pose2D pose = Pose2DRules::WorldPose(t);
    if (!FinitePose(pose)) continue;
    // Compares the collider's place in the body's frame, so riding along with the body costs no
    // rebuild. With the body at (10, 0) turned 90 degrees and the collider at (10, 2), the offset
    // (0, 2) turned back by 90 gives (2, 0). The angle tolerance is in degrees.
    if (c->host_) {
      Pose2D bp = Pose2DRules::WorldPose(c->host_->transform());
      Vector2 rel = Pose2DRules::Rotate(pose.position - bp.position, -bp.angle);
      float relAngle = pose.angle - bp.angle;
      if (!Near(rel, c->builtPosition_) || std::fabs(relAngle - c->builtAngle_) > 1e-3f ||
          !Near(pose.scale, c->builtScale_))
        BuildFixtures(c);
    } else if (!Near(pose.scale, c->builtScale_)) {
      // Scale is baked into the fixture geometry, so moving the static body is not enough.
      BuildFixtures(c);
    } else if (c->ownBody_) {
      c->ownBody_->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
    }
  }
}

void PhysicsWorld2D::DestroyFixtures(Collider2D* c) {
  if (c->hostBody_)
    for (b2Fixture* f : c->fixtures_) c->hostBody_->DestroyFixture(f);
  c->fixtures_.clear();
  // Box2D recomputes mass from the remaining fixtures when one is destroyed, which would lose the
  // mass set on the component.
  if (c->host_ && c->host_->body_) RefreshMass(c->host_);
}

void PhysicsWorld2D::BuildFixtures(Collider2D* c) {
  DestroyFixtures(c);
  // Cleared before anything can fail, so a collider that yields no shape is not rebuilt on every
  // sync.
  c->dirty_ = false;
  c->layer_ = c->gameObject().layer();
  Transform& t = c->transform();
  Pose2D pose = Pose2DRules::WorldPose(t);
  if (!FinitePose(pose)) {
    Log::Error("Collider2D on '" + c->name() + "': transform is not finite; no shape");
    return;
  }
  Rigidbody2D* host = NearestBody(&t);
  if (host && !host->body_) host = nullptr;
  // Keeps host_ and the host's hosted_ list in agreement; RemoveBody and the refilter loops rely
  // on that list.
  if (host != c->host_) {
    if (c->host_) Erase(c->host_->hosted_, c);
    if (host) host->hosted_.push_back(c);
    c->host_ = host;
  }
  Vector2 rel;
  float relAngle = 0;
  if (host) {
    // The collider rides a real body now. Its fixtures were destroyed at the top, so none are left
    // on the static body.
    if (c->ownBody_) impl_->world.DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    c->hostBody_ = host->body_;
    Pose2D bp = Pose2DRules::WorldPose(host->transform());
    rel = Pose2DRules::Rotate(pose.position - bp.position, -bp.angle);
    relAngle = pose.angle - bp.angle;
  } else {
    if (!c->ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(pose.position);
      def.angle = pose.angle * Mathf::Deg2Rad;
      c->ownBody_ = impl_->world.CreateBody(&def);
    } else {
      c->ownBody_->SetTransform(ToB2(pose.position), pose.angle * Mathf::Deg2Rad);
    }
    c->hostBody_ = c->ownBody_;
  }
  // SyncColliders compares against these. They are stored before the early return below, so a
  // collider scaled to nothing stays idle until its scale changes again.
  c->builtPosition_ = rel;
  c->builtAngle_ = relAngle;
  c->builtScale_ = pose.scale;

  // Scaled to nothing (a sprite shrinking away): no shape, and nothing wrong.
  if (std::fabs(pose.scale.x) < 1e-4f || std::fabs(pose.scale.y) < 1e-4f) return;
  std::vector<detail::Shape2D> shapes;
  c->BuildShapes(pose.scale, shapes);
  b2FixtureDef base;
  base.friction = c->friction_;
  base.restitution = c->bounciness_;
  base.isSensor = c->isTrigger_;
  // Triggers add no mass. Solid shapes all use density 1, because RefreshMass needs only their
  // relative weights.
  base.density = c->isTrigger_ ? 0.0f : 1.0f;
  base.userData.pointer = reinterpret_cast<uintptr_t>(c);
  bool bad = false;
  // BuildShapes works in the collider's own scaled frame; this turns and shifts each shape into
  // the body's frame. One bad shape does not stop the others from being added.
  for (detail::Shape2D& s : shapes) {
    if (s.kind == detail::Shape2D::Kind::Circle) s.center = rel + Pose2DRules::Rotate(s.center, relAngle);
    for (Vector2& p : s.points) p = rel + Pose2DRules::Rotate(p, relAngle);
    if (!detail::AddFixtures(c->hostBody_, base, s, c->fixtures_)) bad = true;
  }
  if (c->hostBody_->GetType() != b2_staticBody) c->hostBody_->SetAwake(true);
  if (bad && !c->warned_)
    Log::Error("Collider2D on '" + c->name() +
               "': a degenerate shape (zero size, or an outline that crosses itself) was left out");
  // Stays set once raised, so later rebuilds of the same collider do not repeat the message.
  c->warned_ = c->warned_ || bad;
  if (host) host->massDirty_ = true;
}

// Gives a dynamic body the component's mass while the shapes decide how it is spread. A 2 by 1 box
// at density 1 has mass 2 and central inertia 2 * (4 + 1) / 12 = 0.83; for mass 6 that becomes
// 2.5. Box2D stores inertia about the body origin, so the offset term is taken off first and put
// back after: with the centre at (1, 0), 2.5 + 6 * 1 = 8.5.
void PhysicsWorld2D::RefreshMass(Rigidbody2D* rb) {
  rb->massDirty_ = false;
  b2Body* b = rb->body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Box2D gives the inertia of the shapes at density 1; keep its shape, use our mass.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  float m = rb->mass_;
  float c2 = b2Dot(md.center, md.center);
  float inertia = md.I - md.mass * c2;  // about the centre of mass
  if (md.mass > 0 && inertia > 1e-6f * md.mass) {
    inertia *= m / md.mass;
  } else {
    // Half the mass times the radius squared: mass 4 gives 0.5. Used when the shapes supply no
    // usable inertia, as on a body with triggers only.
    inertia = m * 0.125f;  // a disc of diameter 1
    if (md.mass <= 0) md.center.SetZero();
  }
  md.mass = m;
  md.I = inertia + m * b2Dot(md.center, md.center);
  b->SetMassData(&md);
}

void PhysicsWorld2D::MarkBodyChanged(Rigidbody2D* rb) {
  // With no body yet there is nothing to refresh; CreateBodyNow reads the settings when it makes
  // one.
  if (rb->body_) RefreshMass(rb);
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::ApplyEffectors() {
  if (effectors_.empty()) return;
  struct Push {
    AreaEffector2D* effector;
    Rigidbody2D* body;
  };
  // Gathered first so that a body touching an area through several colliders is pushed once by
  // each effector, not once per pair.
  std::vector<Push> pushes;
  impl_->contacts.ForEachTouching([&](Collider2D* a, Collider2D* b, bool trigger, const std::vector<b2Contact*>&) {
    if (!trigger) return;
    for (AreaEffector2D* e : effectors_) {
      if (!e->isActiveAndEnabled()) continue;
      // Either collider of the pair may be the area, so both orders are tried.
      for (auto [area, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (&area->gameObject() != &e->gameObject() || !area->isTrigger() || other->isTrigger()) continue;
        Rigidbody2D* rb = other->host_;
        if (!rb || !rb->body_ || rb->type_ != RigidbodyType2D::Dynamic) continue;
        if ((e->colliderMask() & (1u << other->layer_)) == 0) continue;
        bool seen =
            std::any_of(pushes.begin(), pushes.end(), [&](const Push& p) { return p.effector == e && p.body == rb; });
        if (!seen) pushes.push_back({e, rb});
      }
    }
  });
  for (const Push& p : pushes) {
    // The angle turns the world x axis: 90 degrees with magnitude 5 gives a force of (0, 5). The
    // last argument wakes a sleeping body.
    Vector2 dir = Pose2DRules::Rotate({1, 0}, p.effector->forceAngle());
    p.body->body_->ApplyForceToCenter(ToB2(dir * p.effector->forceMagnitude()), true);
  }
}

// Copies simulated poses to the transforms, parents first, so a child is placed after its parent
// has moved. A child rewritten because it was dragged sets written_ too, which carries the effect
// on to its own children.
void PhysicsWorld2D::WriteBack() {
  for (Rigidbody2D* rb : writeOrder_) {
    rb->written_ = false;
    // A body out of the simulation follows its transform (and so its parent) instead.
    if (!rb->body_ || !rb->simulated_) continue;
    const b2Vec2& p = rb->body_->GetPosition();
    float a = rb->body_->GetAngle();
    // An exact comparison: a body at rest returns the very same numbers and is skipped, while the
    // slightest motion is written.
    bool moved = p.x != rb->writtenPosition_.x || p.y != rb->writtenPosition_.y || a != rb->writtenAngle_;
    // A parent that moved drags its children's objects along; put them back where their own
    // bodies are.
    bool dragged = rb->parentBody_ && rb->parentBody_->written_;
    if (!moved && !dragged) continue;
    Transform& t = rb->transform();
    Rigidbody2D* up = rb->parentBody_;
    if (up && up->body_ && t.parent() == &up->transform()) {
      // The parent's plane pose is its body's: no need to work it out from the transforms.
      float parity = (up->builtScale_.x * up->builtScale_.y < 0) ? -1.0f : 1.0f;
      Pose2DRules::Write(t, {p.x, p.y}, a * Mathf::Rad2Deg, up->body_->GetAngle() * Mathf::Rad2Deg, parity);
    } else {
      Pose2DRules::Write(t, {p.x, p.y}, a * Mathf::Rad2Deg);
    }
    rb->writtenPosition_ = {p.x, p.y};
    rb->writtenAngle_ = a;
    rb->written_ = true;
  }
}

void PhysicsWorld2D::RecordVersions() {
  // Our own writes are not teleports.
  // A body out of the simulation is not written, so its transform's moves stay teleports.
  for (Rigidbody2D* rb : bodies_)
    if (rb->simulated_) rb->syncedVersion_ = rb->transform().poseVersion();
  // Writing a body moves the colliders on and below it; without this each would be checked again
  // at the next sync.
  for (Collider2D* c : colliders_) c->syncedVersion_ = c->transform().poseVersion();
}

int PhysicsWorld2D::bodyCount() const {
  return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(), [](Rigidbody2D* rb) { return rb->body_; }));
}

int PhysicsWorld2D::contactCount() const { return impl_->contacts.touchingCount(); }
float PhysicsWorld2D::lastStepMilliseconds() const { return impl_->world.GetProfile().step; }

}  // namespace engine

// ---------------------------------------------------------------- hinges
namespace engine {

void PhysicsWorld2D::SyncHinges() {
  for (HingeJoint2D* h : hinges_) {
    // The handle can come back null when the connected body is gone, which then differs from
    // builtConnected_ and leads to a rebuild.
    Rigidbody2D* conn = h->connected_.get();
    // The usual case, every step: built and nothing changed. (A body added or removed on the
    // hinge's object marks it dirty through the hierarchy refresh.)
    if (h->joint_ && !h->dirty_ && conn == h->builtConnected_ && h->builtBody_->scaleSerial_ == h->builtScaleSerial_ &&
        (!conn || conn->scaleSerial_ == h->builtConnectedSerial_))
      continue;
    Rigidbody2D* own = h->attachedRigidbody();
    if (own && !own->body_) own = nullptr;
    bool current = !h->dirty_ && own == h->builtBody_ && conn == h->builtConnected_;
    // With the body present but no joint, the build is tried again on every sync, since the
    // connected body may have appeared. With no body of its own and nothing changed, the hinge is
    // left alone.
    if (current && own && h->joint_)
      current = own->scaleSerial_ == h->builtScaleSerial_ && (!conn || conn->scaleSerial_ == h->builtConnectedSerial_);
    else if (current && own)
      current = false;  // still waiting for a body
    if (!current) BuildHinge(h);
  }
}

void PhysicsWorld2D::DestroyHinge(HingeJoint2D* h) {
  if (h->joint_) impl_->world.DestroyJoint(h->joint_);
  h->joint_ = nullptr;
}

void PhysicsWorld2D::BuildHinge(HingeJoint2D* h) {
  DestroyHinge(h);
  h->dirty_ = false;
  Rigidbody2D* own = h->attachedRigidbody();
  Rigidbody2D* conn = h->connected_.get();
  // Stored even when the build stops early, so that SyncHinges can tell a real change from
  // continued waiting.
  h->builtBody_ = own;
  h->builtConnected_ = conn;
  // Waits for its own body, and for a connected body that was given but is gone.
  if (!own || !own->body_ || (h->wantsBody_ && (!conn || !conn->body_))) return;
  if (conn == own) {
    if (!h->warned_)
      Log::Error("HingeJoint2D on '" + h->name() + "': connected to its own body; the hinge holds nothing");
    h->warned_ = true;
    return;
  }
  b2Body* bodyA = conn ? conn->body_ : impl_->ground;
  b2Body* bodyB = own->body_;
  Pose2D ownPose = Pose2DRules::WorldPose(own->transform());
  // Box2D bodies have no scale, so it goes into the anchors: (0.5, 0) on an object scaled (2, 1)
  // becomes (1, 0).
  Vector2 anchorB = {h->anchor_.x * ownPose.scale.x, h->anchor_.y * ownPose.scale.y};
  Vector2 anchorA = h->connectedAnchor_;
  if (conn) {
    Vector2 cs = Pose2DRules::WorldPose(conn->transform()).scale;
    anchorA = {anchorA.x * cs.x, anchorA.y * cs.y};
  }
  float parity = ownPose.mirrored() ? -1.0f : 1.0f;
  // The rest angle is measured when the hinge is first made and whenever it joins another
  // body; moving the connected anchor keeps it.
  bool rejoined = conn != h->referenceBody_.get() || h->referenceToWorld_ != (conn == nullptr);
  // Box2D measures the joint angle from this value. With the own body at 30 degrees and the other
  // at 10, the reference is 20 and the joint starts at zero. Later rebuilds keep it, so a hinge
  // that has swung does not take its current angle as the new rest.
  if (!h->haveReference_ || rejoined) {
    h->referenceAngle_ = bodyB->GetAngle() - bodyA->GetAngle();
    h->haveReference_ = true;
    h->referenceBody_ = conn;
    h->referenceToWorld_ = conn == nullptr;
  } else if (parity != h->builtParity_) {
    // Mirroring reverses the sense of rotation, so a rest angle of 20 degrees becomes -20.
    h->referenceAngle_ = -h->referenceAngle_;
  }
  h->builtParity_ = parity;

  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.localAnchorA = ToB2(anchorA);
  def.localAnchorB = ToB2(anchorB);
  def.referenceAngle = h->referenceAngle_;
  def.collideConnected = h->enableCollision_;
  // SayGoodbye finds the hinge again through this pointer.
  def.userData.pointer = reinterpret_cast<uintptr_t>(h);
  h->joint_ = impl_->world.CreateJoint(&def);
  h->builtScaleSerial_ = own->scaleSerial_;
  h->builtConnectedSerial_ = conn ? conn->scaleSerial_ : 0;
  // The definition says nothing of motor or limits, which Box2D leaves off by default, so they are
  // set once the joint exists.
  h->ApplyMotorAndLimits();
}

}  // namespace engine
