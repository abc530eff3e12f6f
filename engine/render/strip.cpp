/*
 * Projects the points, then widens the path on screen into a ribbon with two vertices per point
 * and two triangles per segment, queued as one request. It returns false and queues nothing for
 * fewer than two points or when a point cannot be projected.
 */
#include "engine/render/strip.h"

namespace engine {

bool AddStrip(DrawQueue& queue, const Projector& view, const DrawKey& key, const std::vector<Vector3>& input,
              const std::function<float(float)>& width, const std::function<Color(float)>& color, bool loop,
              const MaterialEffects* effects) {
  std::vector<Vector3> points = input;
  // Repeating the first point makes the last segment close the loop.
  if (loop && points.size() > 2) points.push_back(points.front());
  const size_t n = points.size();
  if (n < 2) return false;
  std::vector<Vector2> px(n);
  std::vector<float> depth(n);
  for (size_t i = 0; i < n; ++i)
    if (!view.Project(points[i], px[i], depth[i])) return false;

  DrawRequest r;
  r.kind = DrawKind::Triangles;
  float depthSum = 0;
  for (size_t i = 0; i < n; ++i) {
    Vector2 dir;
    // Adding the unit directions of both neighbouring segments gives a joint their average; an end
    // point has just one.
    if (i + 1 < n) dir += (px[i + 1] - px[i]).normalized();
    if (i > 0) dir += (px[i] - px[i - 1]).normalized();
    // Coincident points or a full reversal sum to nothing, so a fixed direction stands in.
    if (dir.sqrMagnitude() < 1e-8f) dir = {1, 0};
    dir = dir.normalized();
    Vector2 normal(-dir.y, dir.x);
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Width is scaled at each point's own depth, half to either side.
    float half = 0.5f * width(t) * view.PixelsPerUnit(depth[i]);
    Color c = color(t);
    if (effects) c = c * effects->tint;
    r.vertices.push_back({px[i] + normal * half, c, {t, 0}});
    r.vertices.push_back({px[i] - normal * half, c, {t, 1}});
    depthSum += depth[i];
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    // Point i owns vertices 2i and 2i + 1, so segment 1 gives triangles 2, 3, 4 and 3, 5, 4.
    int a = 2 * i;
    r.indices.insert(r.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  queue.Stamp(r, key, depthSum / static_cast<float>(n));
  if (effects && effects->additive) r.blend = BlendMode::Additive;
  queue.Add(std::move(r));
  return true;
}

}  // namespace engine
