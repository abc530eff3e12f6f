/*
 * Moves point bodies each physics step, works out which colliders meet, and queues what has to be
 * reported. OnPhysicsStep moves the bodies first, then compares collider pairs with the set kept
 * from the previous step, then steps the cloth nets. New meetings and ended trigger overlaps wait
 * in pending_ until OnPhysicsContacts hands them to components, so hooks never run while the lists
 * are being walked. Bodies, colliders and nets are held as plain pointers, so each must be removed
 * before it goes away.
 */
#include "engine/physics/physics_world_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/cloth_net.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/contact_receivers.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
constexpr float kTouch = 0.01f;  // how near a plane counts as on it
template <class T>
void Erase(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
// A collider without a body counts as fixed, the same as one on a kinematic body.
bool Dynamic(const Rigidbody* rb) { return rb && !rb->isKinematic(); }
}  // namespace

PhysicsWorld3D* PhysicsWorld3D::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().GetSystem<PhysicsWorld3D>() : nullptr;
}

PhysicsWorld3D& PhysicsWorld3D::Get() {
  if (PhysicsWorld3D* w = Find()) return *w;
  return Runtime::Current().AddSystem<PhysicsWorld3D>();
}

void PhysicsWorld3D::SetGravity(Vector3 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
    Log::Error("PhysicsWorld3D: gravity must be finite");
    return;
  }
  gravity_ = g;
}

void PhysicsWorld3D::AddBody(Rigidbody* rb) { bodies_.push_back(rb); }
void PhysicsWorld3D::RemoveBody(Rigidbody* rb) { Erase(bodies_, rb); }
void PhysicsWorld3D::AddCollider(Collider* c) { colliders_.push_back(c); }
void PhysicsWorld3D::AddCloth(ClothNet* n) { cloths_.push_back(n); }
void PhysicsWorld3D::RemoveCloth(ClothNet* n) { Erase(cloths_, n); }

void PhysicsWorld3D::RemoveCollider(Collider* c) {
  Erase(colliders_, c);
  // A trigger it was in hears it leave (unless it is being destroyed: then nothing is raised).
  for (auto it = touching_.begin(); it != touching_.end();) {
    uint64_t id = c->instanceId();
    if (it->first.first != id && it->first.second != id) {
      ++it;
      continue;
    }
    uint64_t otherId = it->first.first == id ? it->first.second : it->first.first;
    auto other =
        std::find_if(colliders_.begin(), colliders_.end(), [&](Collider* o) { return o->instanceId() == otherId; });
    // Solid pairs are dropped silently, as there is no collision exit. The partner must still be
    // registered to be told.
    if (it->second && other != colliders_.end()) pending_.push_back({Kind::Trigger, false, c, *other, {}, {}, {}});
    it = touching_.erase(it);
  }
}

void PhysicsWorld3D::OnPhysicsStep(float dt) {
  Integrate(dt);
  // Pairs are tested after the move, so meetings reflect this step's positions.
  FindPairs();
  for (ClothNet* n : cloths_) n->Step(dt, gravity_);
}

void PhysicsWorld3D::Integrate(float dt) {
  for (Rigidbody* rb : bodies_) {
    Transform& t = rb->transform();
    if (t.poseVersion() != rb->syncedVersion_) {
      // Written since the last step (or moved with a parent): teleport.
      rb->position_ = t.position();
    }
    if (!rb->kinematic_) {
      // Velocity is updated before position. From rest with gravity -9.81 and dt 0.02, velocity
      // becomes -0.1962 and the body drops about 0.0039.
      Vector3 a = rb->force_ / rb->mass_;
      if (rb->useGravity_) a += gravity_;
      rb->velocity_ += a * dt;
      // Dividing keeps the factor between 0 and 1 however large the drag is, so drag can slow a
      // body but not reverse it. Drag 1 with dt 0.02 gives about 0.98.
      if (rb->drag_ > 0) rb->velocity_ *= 1.0f / (1.0f + rb->drag_ * dt);
      rb->position_ += rb->velocity_ * dt;
      // Must be taken before Ground, which may reverse or zero the velocity that contacts report.
      rb->impactVelocity_ = rb->velocity_;
      Ground(rb, dt);
      t.SetPosition(rb->position_);
    }
    // A kinematic body is not moved by its velocity, but contacts still report it.
    if (rb->kinematic_) rb->impactVelocity_ = rb->velocity_;
    rb->force_ = {};
    // Read after SetPosition, so that the body's own write is not taken for a teleport next step.
    rb->syncedVersion_ = t.poseVersion();
  }
}

// Keeps the body's solid colliders above every solid ground plane, bouncing off them.
void PhysicsWorld3D::Ground(Rigidbody* rb, float dt) {
  for (Collider* plane : colliders_) {
    if (!plane->IsPlane() || plane->isTrigger()) continue;
    float h = static_cast<const PlaneCollider*>(plane)->height();
    for (Collider* c : colliders_) {
      if (c->IsPlane() || c->isTrigger() || c->attachedRigidbody() != rb) continue;
      // The shape is still where the transform was; move it with the body first.
      float lowest = c->WorldBounds().min.y + (rb->position_.y - rb->transform().position().y);
      if (lowest >= h) continue;
      // With the plane at 0 and the lowest point at -0.1, the body rises 0.1. Any further collider
      // of this body is then measured from the raised position.
      rb->position_.y += h - lowest;
      if (rb->velocity_.y < 0) {
        float bounce = std::max(c->bounciness(), plane->bounciness());
        // Falling at 5 with a bounce of 0.5 gives 2.5 upwards. With gravity 9.81 and dt 0.02,
        // anything below about 0.39 is set to rest.
        rb->velocity_.y = -rb->velocity_.y * bounce;
        // Too slow to leave the ground again within a step: rest.
        if (rb->velocity_.y < std::fabs(gravity_.y) * dt * 2) rb->velocity_.y = 0;
        // The rougher surface decides: friction 0.4 keeps 0.6 of the sideways speed. A resting
        // body is slowed again each step, because gravity gives it a new downward velocity.
        float keep = 1 - std::max(c->friction(), plane->friction());
        rb->velocity_.x *= keep;
        rb->velocity_.z *= keep;
      }
    }
  }
}

// As it came in: a ground plane has already turned the body round.
Vector3 PhysicsWorld3D::VelocityOf(const Collider* c) const {
  Rigidbody* rb = c->attachedRigidbody();
  return rb ? rb->impactVelocity_ : Vector3{};
}

void PhysicsWorld3D::FindPairs() {
  std::map<std::pair<uint64_t, uint64_t>, bool> now;
  size_t n = colliders_.size();
  // Each collider's body, looked up once per step rather than once per pair: nothing in the
  // pass below moves a collider or changes a body.
  attached_.clear();
  for (Collider* c : colliders_) attached_.push_back(c->attachedRigidbody());
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      Collider* a = colliders_[i];
      Collider* b = colliders_[j];
      Rigidbody* ra = attached_[i];
      Rigidbody* rb = attached_[j];
      // Ordering by id gives a pair the same key wherever its colliders stand in the list. The
      // bodies are swapped too, so ra stays the body of a.
      if (a->instanceId() > b->instanceId()) {
        std::swap(a, b);
        std::swap(ra, rb);
      }
      bool trigger = a->isTrigger() || b->isTrigger();
      if (ra && ra == rb) continue;  // one body
      if (a->IsPlane() && b->IsPlane()) continue;
      if (trigger && (a->IsPlane() || b->IsPlane())) continue;
      if (!trigger && Dynamic(ra) == Dynamic(rb)) continue;  // solids: a moving body meets a fixed thing
      // A plane meets a shape whose lowest point is up to kTouch above it. Ground leaves a resting
      // shape right at the plane's height, and without the margin rounding could end and restart
      // the contact.
      bool meets = (a->IsPlane() || b->IsPlane()) ? (a->IsPlane() ? b : a)->WorldBounds().min.y <=
                                                        (a->IsPlane() ? a : b)->WorldBounds().max.y + kTouch
                                                  : a->Overlaps(*b);
      if (!meets) continue;
      auto key = std::make_pair(a->instanceId(), b->instanceId());
      // Recorded before the check below, so a lasting pair is carried over without raising a
      // second enter.
      now[key] = trigger;
      if (touching_.count(key)) continue;
      Event e{trigger ? Kind::Trigger : Kind::Collision, true, a, b, {}, {}, VelocityOf(b) - VelocityOf(a)};
      if (!trigger) {
        Collider* moving = Dynamic(ra) ? a : b;
        Collider* fixed = moving == a ? b : a;
        auto box = moving->WorldBounds();
        Vector3 centre = (box.min + box.max) * 0.5f;
        // The contact is approximated by the fixed collider's point nearest the centre of the
        // moving one's bounds. A centre at height 0.5 over a plane at 0 gives a point at height 0
        // and a normal straight up.
        e.point = fixed->ClosestPoint(centre);
        Vector3 towardsMoving = centre - e.point;
        // If the centre lies on or inside the fixed shape there may be no direction to normalize,
        // so up is used.
        if (towardsMoving.sqrMagnitude() < 1e-12f) towardsMoving = Vector3::up();
        towardsMoving = towardsMoving.normalized();
        e.normal = moving == a ? towardsMoving : -towardsMoving;
      }
      pending_.push_back(e);
    }
  // What touched last step and does not now has ended; only trigger pairs report that.
  for (auto& [key, trigger] : touching_)
    if (!now.count(key) && trigger) {
      Collider *a = nullptr, *b = nullptr;
      for (Collider* c : colliders_) {
        if (c->instanceId() == key.first) a = c;
        if (c->instanceId() == key.second) b = c;
      }
      if (a && b) pending_.push_back({Kind::Trigger, false, a, b, {}, {}, {}});
    }
  touching_.swap(now);
}

void PhysicsWorld3D::OnPhysicsContacts() {
  // Hooks may disable colliders, which adds to pending_ through RemoveCollider. Swapping first
  // keeps this loop valid and leaves such events for the next call.
  std::vector<Event> batch;
  batch.swap(pending_);
  for (const Event& e : batch) Deliver(e);
}

namespace {
template <class Call>
void ForReceivers3D(Collider& c, Call&& call) {
  Rigidbody* rb = c.attachedRigidbody();
  detail::ForContactReceivers(c.gameObject(), rb ? &rb->gameObject() : nullptr, call);
}
}  // namespace

void PhysicsWorld3D::Deliver(const Event& e) {
  auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other, Vector3 normal, Vector3 relative) {
    if (!self || !other) return;
    Collision col{other.get(), self.get(), other->attachedRigidbody(), &other->gameObject(), e.point, normal, relative};
    ForReceivers3D(*self, [&](Component& comp) {
      // Checked again for each receiver, since an earlier hook may have destroyed the other
      // collider.
      Collider* o = other.get();
      if (!o) return;
      if (e.kind == Kind::Collision)
        comp.OnCollisionEnter(col);
      else if (e.enter)
        comp.OnTriggerEnter(*o);
      else
        comp.OnTriggerExit(*o);
    });
  };
  // Each side sees the contact from its own view, so the normal and relative velocity are negated
  // for b.
  side(e.a, e.b, e.normal, e.relative);
  side(e.b, e.a, -e.normal, -e.relative);
}

std::vector<Collider*> PhysicsWorld3D::OverlapSphere(Vector3 center, float radius, bool includeTriggers) const {
  std::vector<Collider*> out;
  // Bad input gives an empty list. Radius 0 is allowed and finds colliders that contain or touch
  // the point.
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z) || !std::isfinite(radius) ||
      radius < 0)
    return out;
  for (Collider* c : colliders_) {
    if (!includeTriggers && c->isTrigger()) continue;
    // Touching counts: a plane at height 0 is found from height 2 with radius 2.
    if ((c->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius) out.push_back(c);
  }
  return out;
}

std::vector<DebugShape2D> PhysicsWorld3D::DebugShapes() const {
  std::vector<DebugShape2D> out;
  const Color bodyColour{1, 0.6f, 0.2f, 1}, clothColour{0.9f, 0.9f, 0.9f, 1};
  for (const Rigidbody* rb : bodies_) {
    Vector3 p = rb->position();
    out.push_back({DebugShape2D::Kind::Point, DebugShape2D::Source::Body3D, {{p.x, p.y}}, 0, bodyColour});
  }
  for (const ClothNet* n : cloths_) {
    for (const auto& s : n->springs_) {
      Vector3 a = n->points_[static_cast<size_t>(s.a)], b = n->points_[static_cast<size_t>(s.b)];
      out.push_back(
          {DebugShape2D::Kind::Segment, DebugShape2D::Source::Cloth, {{a.x, a.y}, {b.x, b.y}}, 0, clothColour});
    }
  }
  return out;
}

}  // namespace engine
