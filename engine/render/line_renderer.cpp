/*
 * Turns the stored points into a ribbon in world space; bounds and drawing both start from the
 * same converted points.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/strip.h"

namespace engine {

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector3> out;
  out.reserve(positions_.size());
  const Matrix4x4& m = transform().localToWorldMatrix();
  for (auto& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto pts = WorldPoints();
  // Without points there is nothing to enclose, so the base class answers.
  if (pts.empty()) return Renderer::bounds();
  return Bounds::FromPoints(pts.data(), static_cast<int>(pts.size()));
}

void LineRenderer::Submit(DrawQueue& queue, const Projector& view) {
  // A gradient replaces both end colours but not the width: widths 0.1 and 0.3 with multiplier 2
  // give 0.4 at t = 0.5.
  AddStrip(
      queue, view, drawKey(), WorldPoints(),
      [this](float t) { return Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier; },
      [this](float t) { return colorGradient ? colorGradient->Evaluate(t) : Color::Lerp(startColor, endColor, t); },
      loop, effects());
}

}  // namespace engine
