/*
 * Each late update, asks the physics world for its debug shapes and redraws them as flat debug
 * lines at z = 0.
 */
#include "engine/debugview/physics_debug_view.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/render/debug_draw.h"

namespace engine {

namespace {
Vector3 At(Vector2 p) { return {p.x, p.y, 0}; }
}  // namespace

void PhysicsDebugView::LateUpdate() {
  auto* world = Runtime::Current().GetSystem<PhysicsWorld2D>();
  // Tested before DebugShapes() is called, so no shapes are gathered when nothing would be drawn.
  if (!world || !DebugDraw::enabled()) return;
  for (const DebugShape2D& s : world->DebugShapes()) {
    switch (s.kind) {
      case DebugShape2D::Kind::Polygon: {
        std::vector<Vector3> pts;
        pts.reserve(s.points.size());
        for (Vector2 p : s.points) pts.push_back(At(p));
        DebugDraw::Polygon(pts, s.color);
        break;
      }
      case DebugShape2D::Kind::Circle:
        if (!s.points.empty()) DebugDraw::Circle(At(s.points[0]), s.radius, s.color);
        break;
      case DebugShape2D::Kind::Segment:
        // Shapes with too few points are skipped, as indexing them would read past the vector.
        if (s.points.size() >= 2) DebugDraw::Line(At(s.points[0]), At(s.points[1]), s.color);
        break;
      case DebugShape2D::Kind::Point:
        // A point has no extent, so a small fixed-radius circle makes it visible.
        if (!s.points.empty()) DebugDraw::Circle(At(s.points[0]), 0.05f, s.color, 0, 8);
        break;
    }
  }
}

}  // namespace engine
