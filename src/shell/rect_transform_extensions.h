#pragma once
// Interface rectangle helpers: move one edge of a rectangle (its offsets from the anchors), and
// count how many of its corners a camera sees on the screen.

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik::RectTransformExtensions {

// The lower-left offset becomes (left, its y); the upper-right (-right, its y); the upper-right
// (its x, -top); the lower-left (its x, bottom).
void SetLeft(ui::RectTransform& rect, float left);
void SetRight(ui::RectTransform& rect, float right);
void SetTop(ui::RectTransform& rect, float top);
void SetBottom(ui::RectTransform& rect, float bottom);

// The corners whose screen point through `camera` lies in 0 <= x < width, 0 <= y < height of
// the screen; 0 without a camera.
int CountCornersVisibleFrom(const ui::RectTransform& rect, const Camera* camera);
inline bool IsFullyVisibleFrom(const ui::RectTransform& rect, const Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) == 4;
}
inline bool IsVisibleFrom(const ui::RectTransform& rect, const Camera* camera) {
  return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace slamvik::RectTransformExtensions
