#pragma once
// Turns collider primitives (already in their body's frame) into Box2D fixtures, refusing
// what Box2D would assert on: degenerate polygons, zero-length segments, bad radii.

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine::detail {

// Adds the fixtures of one primitive to `body`; returns false (and adds nothing) when the
// primitive is degenerate.
bool AddFixtures(b2Body* body, const b2FixtureDef& base, const Shape2D& shape, std::vector<b2Fixture*>& out);

// Points closer than Box2D's weld distance merged, in order; the outline as given otherwise.
std::vector<Vector2> CleanOutline(const std::vector<Vector2>& points);
// Strictly convex hull, counter-clockwise.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);
// Triangles (counter-clockwise) of a simple outline of any winding. Stops at the first step
// where no ear is found (a self-crossing outline) and returns what it has.
std::vector<std::vector<Vector2>> Triangulate(std::vector<Vector2> outline, bool& complete);
float SignedArea(const std::vector<Vector2>& points);

}  // namespace engine::detail
