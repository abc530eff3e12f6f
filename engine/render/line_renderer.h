#pragma once
// A ribbon through a list of points (world space, or the object's local space), its width
// and colour running from start to end (or along a gradient when one is set).

#include <optional>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }
  Vector3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions_[i] : Vector3::zero(); }
  void SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions_[i] = p;
  }
  void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1.0f;
  Color startColor = Color::white(), endColor = Color::white();
  std::optional<Gradient> colorGradient;

  Bounds bounds() const override;
  void Submit(DrawQueue& queue, const Projector& view) override;

 private:
  std::vector<Vector3> WorldPoints() const;
  std::vector<Vector3> positions_;
};

}  // namespace engine
