#pragma once
// Debug shapes in world space, drawn by every camera in front of everything else. A shape
// with duration 0 is drawn in the next frame only; longer ones for that many real seconds.
// Physics debug views feed their shapes through here.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawQueue;
class Projector;

namespace DebugDraw {
void Line(Vector3 from, Vector3 to, Color color = Color::white(), float duration = 0);
// A circle in the plane facing the camera's default view (the xy plane), `segments` sides.
void Circle(Vector3 center, float radius, Color color = Color::white(), float duration = 0, int segments = 24);
// A closed polygon of world points.
void Polygon(const std::vector<Vector3>& points, Color color = Color::white(), float duration = 0);
void Clear();
void SetEnabled(bool on);
bool enabled();
size_t shapeCount();

// Internal (render system): add the live shapes to a view; drop expired ones.
void Submit(DrawQueue& queue, const Projector& view);
void EndFrame(float realTimeNow);
}  // namespace DebugDraw

}  // namespace engine
