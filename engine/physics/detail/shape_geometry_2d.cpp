/*
 * Checks each collider primitive and creates one or more Box2D fixtures from it, appending them to
 * the caller's list. Polygons take the longest path: near-duplicate points are merged, the hull is
 * compared with the outline, and whatever one convex polygon can't hold is cut into triangles by
 * ear clipping. The orientation tests share one convention: counter-clockwise gives positive areas
 * and turns. The fixture definition is copied for each fixture, so the caller's base never points
 * at a local shape.
 */
#include "engine/physics/detail/shape_geometry_2d.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// b2PolygonShape merges points at this same distance, so corners kept by CleanOutline aren't lost
// there.
constexpr float kWeld = 0.5f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool AddPolygon(b2Body* body, const b2FixtureDef& base, const std::vector<Vector2>& hull,
                std::vector<b2Fixture*>& out) {
  // Too few or too many corners, or almost no area, would trip Box2D's asserts in Set.
  if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || std::fabs(SignedArea(hull)) < kMinArea) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < hull.size(); ++i) v[i] = {hull[i].x, hull[i].y};
  b2PolygonShape poly;
  poly.Set(v, static_cast<int32>(hull.size()));
  b2FixtureDef def = base;
  def.shape = &poly;
  // CreateFixture clones the shape, so poly may go out of scope afterwards.
  out.push_back(body->CreateFixture(&def));
  return true;
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

// Shoelace sum. The unit square listed counter-clockwise adds up to 2 and returns 1; listed
// clockwise it returns -1.
float SignedArea(const std::vector<Vector2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vector2 p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return 0.5f * a;
}

std::vector<Vector2> CleanOutline(const std::vector<Vector2>& points) {
  std::vector<Vector2> out;
  for (Vector2 p : points) {
    if (!Finite(p)) continue;
    // Compares with every kept point, not just the previous one, so a closing point that repeats
    // the first is dropped too.
    bool near = std::any_of(out.begin(), out.end(), [&](Vector2 q) { return (p - q).sqrMagnitude() < kWeld * kWeld; });
    if (!near) out.push_back(p);
  }
  return out;
}

// Monotone chain: after sorting by x and then y, the first pass builds the lower side and the
// second the upper side. Turns of 1e-7 or less are popped, which removes points on straight edges.
std::vector<Vector2> ConvexHull(std::vector<Vector2> pts) {
  std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vector2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f) --k;
    h[k++] = pts[i];
  }
  // t keeps the second pass from popping points of the finished lower side.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 1e-7f) --k;
    h[k++] = pts[i - 1];
  }
  // The second pass ends on the starting point again, so the last entry is cut: a square leaves k
  // at 5 and keeps 4 corners.
  h.resize(k - 1);
  return h;
}

std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> ring, bool& complete) {
  std::vector<std::vector<Vector2>> tris;
  // The turn test below takes a positive value as a convex corner, which holds only for
  // counter-clockwise rings.
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
  complete = true;
  while (ring.size() > 3) {
    bool cut = false;
    size_t n = ring.size();
    for (size_t i = 0; i < n && !cut; ++i) {
      Vector2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      float turn = Cross(a, b, c);
      if (std::fabs(turn) < 1e-7f) {  // a straight point is no corner: drop it
        ring.erase(ring.begin() + static_cast<long>(i));
        cut = true;
        break;
      }
      if (turn < 0) continue;  // reflex corner
      // A convex corner is an ear only if no other corner lies in its triangle; otherwise the cut
      // could cover ground outside the outline.
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + 1) % n && j != (i + n - 1) % n && InsideTriangle(ring[j], a, b, c)) empty = false;
      if (!empty) continue;
      tris.push_back({a, b, c});
      // Removing the tip leaves a ring one corner shorter, and the search restarts on it. Five
      // corners without straight points need two cuts, and the last three form the third triangle.
      ring.erase(ring.begin() + static_cast<long>(i));
      cut = true;
    }
    if (!cut) {
      complete = false;
      return tris;
    }
  }
  if (ring.size() == 3) tris.push_back(ring);
  return tris;
}

bool AddFixtures(b2Body* body, const b2FixtureDef& base, const Shape2D& shape, std::vector<b2Fixture*>& out) {
  switch (shape.kind) {
    case Shape2D::Kind::Circle: {
      if (!Finite(shape.center) || !std::isfinite(shape.radius) || shape.radius <= 0) return false;
      b2CircleShape circle;
      circle.m_p = {shape.center.x, shape.center.y};
      circle.m_radius = shape.radius;
      b2FixtureDef def = base;
      def.shape = &circle;
      out.push_back(body->CreateFixture(&def));
      return true;
    }
    case Shape2D::Kind::Segment: {
      if (shape.points.size() != 2 || !Finite(shape.points[0]) || !Finite(shape.points[1])) return false;
      if ((shape.points[1] - shape.points[0]).magnitude() < b2_linearSlop) return false;
      b2EdgeShape edge;
      edge.SetTwoSided({shape.points[0].x, shape.points[0].y}, {shape.points[1].x, shape.points[1].y});
      b2FixtureDef def = base;
      def.shape = &edge;
      out.push_back(body->CreateFixture(&def));
      return true;
    }
    case Shape2D::Kind::Polygon: {
      std::vector<Vector2> outline = CleanOutline(shape.points);
      if (outline.size() < 3) return false;
      std::vector<Vector2> hull = ConvexHull(outline);
      // Every point on the hull: the outline is convex (or crosses itself, and its hull is
      // the fallback).
      if (hull.size() == outline.size() && hull.size() <= b2_maxPolygonVertices)
        return AddPolygon(body, base, hull, out);
      // Reached by concave outlines, by outlines with points on a straight edge, and by convex
      // ones with more corners than one Box2D polygon holds.
      bool complete = false;
      size_t before = out.size();
      for (auto& tri : Triangulate(outline, complete)) AddPolygon(body, base, ConvexHull(tri), out);
      return complete && out.size() > before;
    }
  }
  return false;
}

}  // namespace engine::detail
