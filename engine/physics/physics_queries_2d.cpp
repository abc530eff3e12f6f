// Queries of PhysicsWorld2D: rays, overlaps and points.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/pose_2d.h"

namespace engine {

using detail::ColliderOf;
using detail::FromB2;
using detail::ToB2;

namespace {
// Cast accepts an infinite distance; this cap keeps the end point of the ray finite.
constexpr float kLongestRay = 1e6f;
bool FiniteVec(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Gathers the hits of one ray. The value returned from ReportFixture steers Box2D: -1 skips the
// fixture, a fraction shortens the ray to that point, and 1 goes on at the current length.
struct RayCollector final : b2RayCastCallback {
  std::function<bool(b2Fixture*)> accept;
  bool nearestOnly = true;
  std::vector<RaycastHit2D> hits;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (!accept(f)) return -1;  // ignore this one, go on
    Collider2D* c = ColliderOf(f);
    RaycastHit2D hit{c, c->attachedRigidbody(), FromB2(point), FromB2(normal), 0, fraction};
    if (nearestOnly) {
      // Once the ray is clipped, later reports lie no farther away, so replacing the single entry
      // ends with the nearest hit: one at 0.6 gives way to one at 0.3.
      hits.assign(1, hit);
      return fraction;  // clip the ray here
    }
    // A collider can own several fixtures, such as the triangles of a concave polygon. It keeps
    // one entry, the nearest: 0.7 followed by 0.4 leaves 0.4.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (fraction < same->fraction)
      *same = hit;
    return 1;
  }
};

// Box2D stops the query as soon as visit returns false.
struct AabbCollector final : b2QueryCallback {
  std::function<bool(b2Fixture*)> visit;
  bool ReportFixture(b2Fixture* f) override { return visit(f); }
};
}  // namespace

// Layers outside 0..31 are refused before the shift, which would be undefined for them. Layer 3
// needs the bit of value 8 in the mask.
bool PhysicsWorld2D::Accepts(const Collider2D* c, uint32_t mask) const {
  if (!c || c->layer_ < 0 || c->layer_ > 31) return false;
  if ((mask & (1u << c->layer_)) == 0) return false;
  return queriesHitTriggers_ || !c->isTrigger();
}

std::vector<RaycastHit2D> PhysicsWorld2D::Cast(Vector2 origin, Vector2 direction, float distance, uint32_t mask,
                                               bool nearestOnly) {
  // NaN would pass the distance <= 0 test, so it is checked on its own; infinity is let through
  // and capped below.
  if (!FiniteVec(origin) || !FiniteVec(direction) || std::isnan(distance) || distance <= 0) return {};
  // A direction shorter than about 1e-6 gives no reliable heading to normalize.
  if (direction.sqrMagnitude() < 1e-12f) return {};
  SyncTransforms();
  Vector2 dir = direction.normalized();
  float length = std::min(distance, kLongestRay);
  RayCollector rays;
  rays.nearestOnly = nearestOnly;
  rays.accept = [&](b2Fixture* f) { return Accepts(ColliderOf(f), mask); };
  impl_->world.RayCast(&rays, ToB2(origin), ToB2(origin + dir * length));
  // The collector leaves distance at 0, as it knows only fractions of the ray: 0.25 of a length of
  // 8 is 2.
  for (auto& h : rays.hits) h.distance = h.fraction * length;
  // Box2D reports fixtures in no particular order, so RaycastAll depends on this sort to list the
  // nearest first.
  std::stable_sort(rays.hits.begin(), rays.hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return rays.hits;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
  return Cast(origin, direction, distance, mask, false);
}

// A miss returns a default RaycastHit2D.
RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
  auto hits = Cast(origin, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

template <class F>
void PhysicsWorld2D::QueryAabb(Vector2 lo, Vector2 hi, uint32_t mask, F&& visit) {
  // Comes before the query because Box2D answers from the transforms its bodies hold at that
  // moment.
  SyncTransforms();
  AabbCollector q;
  // This is a coarse pass: Box2D reports fixtures by their enlarged bounding boxes, so visit has
  // to make the exact test. A fixture the mask refuses returns true, which keeps the query going.
  q.visit = [&](b2Fixture* f) { return Accepts(ColliderOf(f), mask) ? visit(f) : true; };
  b2AABB box;
  box.lowerBound = ToB2(lo);
  box.upperBound = ToB2(hi);
  impl_->world.QueryAABB(&q, box);
}

namespace {
// Colliders whose fixtures overlap `shape` (placed at the identity), each once.
void AddIfOverlapping(const b2Shape& shape, b2Fixture* f, std::vector<Collider2D*>& found) {
  // Looks for the collider first, so once one of its fixtures has matched, the others skip the
  // costlier overlap test.
  Collider2D* c = ColliderOf(f);
  if (std::find(found.begin(), found.end(), c) != found.end()) return;
  b2Transform identity;
  identity.SetIdentity();
  for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
    if (b2TestOverlap(&shape, 0, f->GetShape(), i, identity, f->GetBody()->GetTransform())) {
      found.push_back(c);
      return;
    }
}
}  // namespace

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, uint32_t mask) {
  std::vector<Collider2D*> found;
  if (!FiniteVec(center) || !std::isfinite(radius) || radius < 0) return found;
  b2CircleShape circle;
  circle.m_p = ToB2(center);
  // A radius of 0 is accepted and tested as a tiny circle.
  circle.m_radius = std::max(radius, 1e-4f);
  Vector2 r{radius, radius};
  QueryAabb(center - r, center + r, mask, [&](b2Fixture* f) {
    AddIfOverlapping(circle, f, found);
    return true;
  });
  return found;
}

// Returns the first match in the order Box2D visits fixtures, which need not be the one nearest to
// the centre.
Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDeg, uint32_t mask) {
  std::vector<Collider2D*> found;
  if (!FiniteVec(center) || !FiniteVec(size) || !std::isfinite(angleDeg)) return found;
  // Negative sizes count by their magnitude, and the floor keeps a flat box from becoming a
  // degenerate polygon.
  float hx = std::max(std::fabs(size.x) * 0.5f, 1e-4f), hy = std::max(std::fabs(size.y) * 0.5f, 1e-4f);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, ToB2(center), angleDeg * Mathf::Deg2Rad);
  // Half the diagonal covers the box at any angle, so the query area needs no rotation: a size of
  // 6 by 8 has half sizes 3 and 4 and a reach of 5.
  float reach = std::sqrt(hx * hx + hy * hy);
  QueryAabb(center - Vector2{reach, reach}, center + Vector2{reach, reach}, mask, [&](b2Fixture* f) {
    AddIfOverlapping(box, f, found);
    return true;
  });
  return found;
}

Collider2D* PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angleDeg, uint32_t mask) {
  auto all = OverlapBoxAll(center, size, angleDeg, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, uint32_t mask) {
  std::vector<Collider2D*> found;
  if (!FiniteVec(point)) return found;
  // The small margin only gives the query box some extent; the test below uses the exact point.
  Vector2 e{1e-4f, 1e-4f};
  QueryAabb(point - e, point + e, mask, [&](b2Fixture* f) {
    Collider2D* c = ColliderOf(f);
    // TestPoint is false for Box2D edge shapes, so an edge collider isn't found here even when the
    // point lies on its line.
    if (std::find(found.begin(), found.end(), c) == found.end() && f->TestPoint(ToB2(point))) found.push_back(c);
    return true;
  });
  return found;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t mask) {
  auto all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
