#pragma once
// A line through 2D points in the rectangle's local space (canvas units), `lineThickness`
// wide, in the graphic's colour; corners are filled so the line has no gaps. Fewer than two
// points draw nothing.

#include <vector>

#include "engine/ui/graphic.h"

namespace engine::ui {

class Polyline final : public Graphic {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void SetPoints(std::vector<Vector2> p) { points_ = std::move(p); }
  float lineThickness() const { return thickness_; }
  void SetLineThickness(float t) { thickness_ = std::max(0.0f, t); }

  void Populate(UiMesh& mesh) override;
  // Takes pointers within half the thickness of the line.
  bool Raycast(Vector2 localPoint) const override;

 private:
  std::vector<Vector2> points_;
  float thickness_ = 2;
};

}  // namespace engine::ui
