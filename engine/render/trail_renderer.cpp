/*
 * Keeps a queue of timed position samples and turns it into a ribbon. LateUpdate drops samples
 * from the old end and adds new ones at the other; Submit walks the queue backwards from the live
 * position, so widths and colours follow each sample's age.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/strip.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  // Expiry runs before the emitting test, so an existing trail still fades once emitting is off.
  // With time 5, an age of 5.5 is removed and exactly 5 stays.
  const float now = Time::time();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  if (!emitting) return;
  Vector3 p = transform().position();
  // An empty trail takes its first point whatever the distance.
  if (points_.empty() || Vector3::Distance(points_.back().position, p) >= minVertexDistance)
    points_.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Renderer::bounds();
  std::vector<Vector3> pts;
  for (auto& p : points_) pts.push_back(p.position);
  return Bounds::FromPoints(pts.data(), static_cast<int>(pts.size()));
}

void TrailRenderer::Submit(DrawQueue& queue, const Projector& view) {
  if (points_.size() < 1) return;
  std::vector<Vector3> pts;
  std::vector<float> ages;
  const float now = Time::time();
  // Head first: the live position, then the samples newest to oldest.
  pts.push_back(transform().position());
  ages.push_back(0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    pts.push_back(it->position);
    // Ages are fractions of the lifetime; the test avoids dividing by a zero time.
    ages.push_back(time > 0 ? Mathf::Clamp01((now - it->born) / time) : 1.0f);
  }
  if (pts.size() < 2) return;
  auto ageAt = [&](float t) {
    float f = t * static_cast<float>(ages.size() - 1);
    // Rounds down to a sample: with 5 ages, t = 0.6 gives 2.4, so index 2. The min keeps the index
    // in range at the tail.
    size_t i = std::min(ages.size() - 1, static_cast<size_t>(f));
    return ages[i];
  };
  AddStrip(
      queue, view, drawKey(), pts,
      [&](float t) { return Mathf::LerpUnclamped(startWidth, endWidth, ageAt(t)) * widthMultiplier; },
      [&](float t) { return colorGradient.Evaluate(ageAt(t)); }, false, effects());
}

}  // namespace engine
