// The debug shapes of PhysicsWorld2D.
#include "engine/physics/physics_debug_draw_2d.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/detail/world_2d_impl.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

using detail::FromB2;

namespace {
// The trigger colour wins over the body type. Among solid colliders static is grey, kinematic blue
// and dynamic green, darker while asleep.
Color ColourOf(const Collider2D* c, const b2Body* b) {
  if (c->isTrigger()) return {1, 0.8f, 0.2f, 1};
  if (b->GetType() == b2_staticBody) return {0.6f, 0.6f, 0.6f, 1};
  if (b->GetType() == b2_kinematicBody) return {0.4f, 0.6f, 1, 1};
  return b->IsAwake() ? Color{0.4f, 1, 0.4f, 1} : Color{0.3f, 0.5f, 0.3f, 1};
}

// Fixture shapes are stored in their body's frame, so each point goes through the body's transform
// to reach world coordinates.
void AddFixture(const b2Fixture* f, const Collider2D* c, std::vector<DebugShape2D>& out) {
  const b2Body* body = f->GetBody();
  const b2Transform& xf = body->GetTransform();
  DebugShape2D s;
  s.source = c->isTrigger() ? DebugShape2D::Source::Trigger : DebugShape2D::Source::Collider;
  s.color = ColourOf(c, body);
  switch (f->GetType()) {
    case b2Shape::e_circle: {
      auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
      s.kind = DebugShape2D::Kind::Circle;
      s.points = {FromB2(b2Mul(xf, circle->m_p))};
      // A body's transform only rotates and moves, so the radius holds in world units as it is.
      s.radius = circle->m_radius;
      break;
    }
    case b2Shape::e_edge: {
      auto* edge = static_cast<const b2EdgeShape*>(f->GetShape());
      s.kind = DebugShape2D::Kind::Segment;
      s.points = {FromB2(b2Mul(xf, edge->m_vertex1)), FromB2(b2Mul(xf, edge->m_vertex2))};
      break;
    }
    case b2Shape::e_polygon: {
      auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
      s.kind = DebugShape2D::Kind::Polygon;
      for (int32 i = 0; i < poly->m_count; ++i) s.points.push_back(FromB2(b2Mul(xf, poly->m_vertices[i])));
      break;
    }
    // Other shape types add nothing to the list, as this returns before the push.
    default:
      return;
  }
  out.push_back(std::move(s));
}
}  // namespace

// Reads the built fixtures and joints rather than the collider and hinge settings, so the list
// shows what Box2D is simulating. A collider made of several fixtures gives one shape for each.
std::vector<DebugShape2D> PhysicsWorld2D::DebugShapes() const {
  std::vector<DebugShape2D> out;
  for (const Collider2D* c : colliders_)
    for (const b2Fixture* f : c->fixtures_) AddFixture(f, c, out);
  const Color jointColour{0.5f, 0.8f, 0.8f, 1};
  for (const HingeJoint2D* h : hinges_) {
    // A hinge without a built joint has no anchors to show.
    if (!h->joint_) continue;
    Vector2 a = FromB2(h->joint_->GetAnchorA()), b = FromB2(h->joint_->GetAnchorB());
    // The two anchors coincide while the joint holds, so a visible line here shows how far it has
    // been pulled apart.
    out.push_back({DebugShape2D::Kind::Segment, DebugShape2D::Source::Joint, {a, b}, 0, jointColour});
    out.push_back({DebugShape2D::Kind::Point, DebugShape2D::Source::Joint, {b}, 0, jointColour});
  }
  const Color contactColour{1, 0.3f, 0.3f, 1};
  impl_->contacts.ForEachTouching([&](Collider2D*, Collider2D*, bool trigger, const std::vector<b2Contact*>& list) {
    // Sensor contacts have no manifold points in Box2D.
    if (trigger) return;
    for (b2Contact* c : list) {
      int n = c->GetManifold()->pointCount;
      // GetWorldManifold fills nothing in for a contact without points, so wm would be read unset.
      if (n == 0) continue;
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      for (int i = 0; i < n; ++i) {
        Vector2 p = FromB2(wm.points[i]);
        out.push_back({DebugShape2D::Kind::Point, DebugShape2D::Source::Contact, {p}, 0, contactColour});
        // The line is 0.25 units long and follows Box2D's own normal, from fixture A to fixture B,
        // not the per-side normal that the collision hooks receive.
        out.push_back({DebugShape2D::Kind::Segment,
                       DebugShape2D::Source::Contact,
                       {p, p + FromB2(wm.normal) * 0.25f},
                       0,
                       contactColour});
      }
    }
  });
  return out;
}

}  // namespace engine
