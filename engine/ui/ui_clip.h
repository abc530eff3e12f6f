#pragma once
// Internal: cutting draw requests to convex clip polygons (rect masks), in target pixels.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_request.h"

namespace engine::ui {

// The part of a polygon inside a convex clip polygon (either winding).
std::vector<Vector2> ClipPolygon(const std::vector<Vector2>& subject, const std::vector<Vector2>& clip);
// Inside or on the edge of a convex polygon.
bool PolygonContains(const std::vector<Vector2>& convex, Vector2 point);

// Cuts a request to the clip polygon. A quad square to an upright clip stays a quad with a
// smaller source; other cut quads become triangles. False when nothing is left.
bool ClipRequest(DrawRequest& request, const std::vector<Vector2>& clip);

}  // namespace engine::ui
