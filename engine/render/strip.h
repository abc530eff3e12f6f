#pragma once
// Internal: a ribbon through world points, widths in world units, built in screen space so
// it always faces the viewer. Shared by the line and trail renderers.

#include <functional>
#include <vector>

#include "engine/render/draw_queue.h"

namespace engine {

// width(t) and color(t) for t from 0 at the first point to 1 at the last.
bool AddStrip(DrawQueue& queue, const Projector& view, const DrawKey& key, const std::vector<Vector3>& points,
              const std::function<float(float)>& width, const std::function<Color(float)>& color, bool loop,
              const MaterialEffects* effects);

}  // namespace engine
