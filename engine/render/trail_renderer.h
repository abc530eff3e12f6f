#pragma once
// A ribbon behind a moving object: the object's position is sampled after every frame's
// updates (a new point once it moved minVertexDistance), and points older than `time` scaled
// seconds fall away. Width and colour run from the head (t = 0) to the tail (t = 1).

#include <deque>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
 public:
  float time = 5.0f;
  float startWidth = 0.2f, endWidth = 0.0f, widthMultiplier = 1.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Gradient colorGradient{Color::white(), Color(1, 1, 1, 0)};

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Projector& view) override;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::deque<Point> points_;  // oldest first
};

}  // namespace engine
