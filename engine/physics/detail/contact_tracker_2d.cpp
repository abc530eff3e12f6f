/*
 * Box2D's callbacks only update a map of collider pairs; Raise then compares each pair's touch
 * count with what was last reported and queues enter, stay or exit entries. The queue is delivered
 * once the map has been walked, to side A first and then to side B with normals and velocity
 * reversed. An enter uses points and velocity captured in the callback, while a stay reads the
 * live contacts during Raise. Raise therefore belongs after the step whose callbacks it reports.
 */
#include "engine/physics/detail/contact_tracker_2d.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/contact_receivers.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

using detail::ColliderOf;
using detail::FromB2;

// Sorts the two colliders by instance id, so both fixture orders give the same key: ids 9 and 4
// become {4, 9}. The sensor flag is part of the key, so two colliders can hold a trigger pair and
// a solid pair side by side. Returns false if either fixture has no collider.
bool ContactTracker2D::Lookup(b2Contact* c, Collider2D*& a, Collider2D*& b, Key& key) {
  a = ColliderOf(c->GetFixtureA());
  b = ColliderOf(c->GetFixtureB());
  if (!a || !b) return false;
  if (b->instanceId() < a->instanceId()) std::swap(a, b);
  key = {a->instanceId(), b->instanceId(), c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()};
  return true;
}

// Collects the points of all given contacts as seen from a. The relative velocity comes from the
// first contact alone, at its first point or, without points, at the centre of mass of a's body.
void ContactTracker2D::Snapshot(const std::vector<b2Contact*>& contacts, Collider2D* a,
                                std::vector<ContactPoint2D>& points, Vector2& relative) {
  points.clear();
  relative = {};
  bool haveRelative = false;
  for (b2Contact* c : contacts) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    bool aFirst = ColliderOf(fa) == a;
    b2Body* ours = aFirst ? fa->GetBody() : fb->GetBody();
    b2Body* theirs = aFirst ? fb->GetBody() : fa->GetBody();
    int n = c->GetManifold()->pointCount;
    b2WorldManifold wm;
    if (n > 0) c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; ours points towards our side.
    Vector2 normal = FromB2(wm.normal) * (aFirst ? -1.0f : 1.0f);
    for (int i = 0; i < n; ++i) points.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    if (!haveRelative) {
      b2Vec2 at = n > 0 ? wm.points[0] : ours->GetWorldCenter();
      relative = FromB2(theirs->GetLinearVelocityFromWorldPoint(at) - ours->GetLinearVelocityFromWorldPoint(at));
      haveRelative = true;
    }
  }
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
  Collider2D *a, *b;
  Key key;
  if (!Lookup(contact, a, b, key)) return;
  Pair& p = pairs_[key];
  if (!p.a) {
    p.a = a;
    p.b = b;
  }
  ++p.touching;
  p.contacts.push_back(contact);
  // Only the first contact since the last raise is captured. A pair already reported gets no
  // second enter when another of its fixtures touches, or when it parts and touches again before
  // Raise.
  if (!p.reported && !p.began) {
    p.began = true;
    Snapshot({contact}, a, p.enterPoints, p.enterRelative);
  }
}

void ContactTracker2D::EndContact(b2Contact* contact) {
  Collider2D *a, *b;
  Key key;
  if (!Lookup(contact, a, b, key)) return;
  // The entry stays in the map even at a count of 0, because Raise still has to compare it with
  // what was reported.
  auto it = pairs_.find(key);
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  p.touching = std::max(0, p.touching - 1);
  // Box2D may free the contact after this callback, and Snapshot and ForEachTouching dereference
  // the stored pointers, so it must leave the list now.
  p.contacts.erase(std::remove(p.contacts.begin(), p.contacts.end(), contact), p.contacts.end());
}

void ContactTracker2D::Raise() {
  pending_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    bool trigger = it->first.trigger;
    if (p.touching > 0) {
      if (!p.reported) {
        pending_.push_back({Phase::Enter, trigger, p.a, p.b, p.enterPoints, p.enterRelative});
      } else {
        Pending stay{Phase::Stay, trigger, p.a, p.b, {}, {}};
        if (!trigger && p.a && p.b) Snapshot(p.contacts, p.a.get(), stay.points, stay.relative);
        pending_.push_back(std::move(stay));
      }
      p.reported = true;
      p.began = false;
      ++it;
      continue;
    }
    // Both entries go into the same batch, enter first, so a brief touch is still seen as a
    // complete pair of hooks.
    if (p.began && !p.reported) {  // touched and parted within one step
      pending_.push_back({Phase::Enter, trigger, p.a, p.b, p.enterPoints, p.enterRelative});
      pending_.push_back({Phase::Exit, trigger, p.a, p.b, {}, p.enterRelative});
    } else if (p.reported) {
      // The contacts are gone by now, so this exit carries no points and a zero velocity.
      pending_.push_back({Phase::Exit, trigger, p.a, p.b, {}, {}});
    }
    // Dropping the entry makes the next touch of these colliders start as a new enter.
    it = pairs_.erase(it);
  }
  // Hooks may add or remove colliders, which changes pairs_; deliver from a copy.
  std::vector<Pending> batch;
  batch.swap(pending_);
  for (const Pending& p : batch) Deliver(p);
}

namespace {
template <class Call>
void ForReceivers(Collider2D& c, Call&& call) {
  Rigidbody2D* rb = c.attachedRigidbody();
  detail::ForContactReceivers(c.gameObject(), rb ? &rb->gameObject() : nullptr, call);
}

// Deliver asks this for enter and stay only; an exit still reaches a disabled collider while both
// handles resolve.
bool Present(const Collider2D& c) {
  return !c.isBeingDestroyed() && !c.gameObject().isBeingDestroyed() && c.isActiveAndEnabled();
}

// Describes the contact to self: collider is the other side and otherCollider is self. A
// normalSign of -1 turns the stored A-side normals round for B.
Collision2D SideOf(Collider2D& self, Collider2D& other, Vector2 relative, const std::vector<ContactPoint2D>& points,
                   float normalSign) {
  Collision2D col;
  col.collider = &other;
  col.otherCollider = &self;
  col.rigidbody = other.attachedRigidbody();
  col.otherRigidbody = self.attachedRigidbody();
  col.gameObject = &other.gameObject();
  col.relativeVelocity = relative;
  col.contacts = points;
  for (auto& p : col.contacts) p.normal = p.normal * normalSign;
  return col;
}
}  // namespace

void ContactTracker2D::Deliver(const Pending& p) {
  Collider2D* a = p.a.get();
  Collider2D* b = p.b.get();
  if (!a || !b) return;  // a destroyed collider's contacts end without hooks
  if (p.phase != Phase::Exit && (!Present(*a) || !Present(*b))) return;
  // Hooks may destroy either side at once; everything is re-read through the handles.
  if (p.trigger) {
    auto raise = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
      if (!self || !other) return;
      ForReceivers(*self, [&](Component& comp) {
        Collider2D* o = other.get();
        if (!o) return;
        if (p.phase == Phase::Enter)
          comp.OnTriggerEnter2D(*o);
        else if (p.phase == Phase::Stay)
          comp.OnTriggerStay2D(*o);
        else
          comp.OnTriggerExit2D(*o);
      });
    };
    raise(p.a, p.b);
    raise(p.b, p.a);
    return;
  }
  // Both sides are built before the first hook runs, so B gets the same moment as A. A relative
  // velocity of (3, 0) for A is (-3, 0) for B.
  Collision2D forA = SideOf(*a, *b, p.relative, p.points, 1.0f);
  Collision2D forB = SideOf(*b, *a, -p.relative, p.points, -1.0f);
  auto raise = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other, const Collision2D& col) {
    if (!self || !other) return;
    ForReceivers(*self, [&](Component& comp) {
      // An earlier receiver may have destroyed either collider, and col refers to both, so the
      // remaining receivers are skipped.
      if (!other || !self) return;
      if (p.phase == Phase::Enter)
        comp.OnCollisionEnter2D(col);
      else if (p.phase == Phase::Stay)
        comp.OnCollisionStay2D(col);
      else
        comp.OnCollisionExit2D(col);
    });
  };
  raise(p.a, p.b, forA);
  raise(p.b, p.a, forB);
}

// The visitor gets the pair's own contact list by reference while the map is being walked, so it
// must not call Raise or destroy contacts.
void ContactTracker2D::ForEachTouching(
    const std::function<void(Collider2D*, Collider2D*, bool, const std::vector<b2Contact*>&)>& visit) const {
  for (auto& [key, p] : pairs_)
    if (p.touching > 0 && p.a && p.b) visit(p.a.get(), p.b.get(), key.trigger, p.contacts);
}

// Also counts pairs whose colliders have been destroyed, which ForEachTouching leaves out.
int ContactTracker2D::touchingCount() const {
  int n = 0;
  for (auto& [key, p] : pairs_)
    if (p.touching > 0) ++n;
  return n;
}

}  // namespace engine
