/*
 * Keeps one process-wide list of coloured polylines and turns it into draw requests for each view
 * that asks. Line, Circle and Polygon all go through Push, which files a Shape; Submit copies the
 * live shapes into a view's queue without changing them, and EndFrame then ages them. Submit has
 * to run before EndFrame in a frame, or shapes of duration 0 would vanish undrawn, and before the
 * queue's Finish, which sorts by the layer value set here.
 */
#include "engine/render/debug_draw.h"

#include <climits>

#include "engine/render/draw_queue.h"

namespace engine {

namespace DebugDraw {
namespace {
struct Shape {
  std::vector<Vector3> points;
  Color color;
  bool closed;
  float duration;
  float expires = -1;  // set at the first frame end that sees it
};
struct State {
  std::vector<Shape> shapes;
  bool enabled = true;
};
State& S() {
  static State s;
  return s;
}
void Push(std::vector<Vector3> pts, Color c, bool closed, float duration) {
  if (!S().enabled || pts.size() < 2) return;
  S().shapes.push_back({std::move(pts), c, closed, std::max(0.0f, duration)});
}
}  // namespace

void Line(Vector3 from, Vector3 to, Color color, float duration) { Push({from, to}, color, false, duration); }

void Circle(Vector3 center, float radius, Color color, float duration, int segments) {
  segments = std::max(3, segments);
  std::vector<Vector3> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    pts.push_back(center + Vector3(std::cos(a) * radius, std::sin(a) * radius, 0));
  }
  Push(std::move(pts), color, true, duration);
}

void Polygon(const std::vector<Vector3>& points, Color color, float duration) { Push(points, color, true, duration); }

void Clear() { S().shapes.clear(); }
void SetEnabled(bool on) {
  S().enabled = on;
  if (!on) Clear();
}
bool enabled() { return S().enabled; }
size_t shapeCount() { return S().shapes.size(); }

void Submit(DrawQueue& queue, const Projector& view) {
  for (const Shape& s : S().shapes) {
    size_t before = queue.requests().size();
    if (queue.AddLines(view, DrawKey{}, s.points, s.color, s.closed) && queue.requests().size() > before)
      queue.requests().back().sortingLayerValue = INT_MAX;  // in front of every layer
  }
}

void EndFrame(float now) {
  std::erase_if(S().shapes, [&](Shape& s) {
    // Time starts at the first frame end that sees a shape: with now = 10, a duration of 2 gives
    // expiry 12, while 0 gives 10 and is removed at once.
    if (s.expires < 0) s.expires = now + s.duration;
    return now >= s.expires;
  });
}
}  // namespace DebugDraw

}  // namespace engine
