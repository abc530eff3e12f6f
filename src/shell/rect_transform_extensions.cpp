/*
 * Moves single edges of an interface rectangle and counts its corners on screen.
 */
#include "src/shell/rect_transform_extensions.h"

#include "engine/render/screen.h"

namespace slamvik::RectTransformExtensions {

void SetLeft(ui::RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.offsetMin().y}); }
// Negated because the offset grows rightwards from the anchor: a right inset of 20 is stored as
// -20. SetTop does the same upwards.
void SetRight(ui::RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.offsetMax().y}); }
void SetTop(ui::RectTransform& rect, float top) { rect.SetOffsetMax({rect.offsetMax().x, -top}); }
void SetBottom(ui::RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.offsetMin().x, bottom}); }

int CountCornersVisibleFrom(const ui::RectTransform& rect, const Camera* camera) {
  if (!camera) return 0;
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  int visible = 0;
  for (const Vector3& corner : corners) {
    const Vector3 p = camera->WorldToScreenPoint(corner);
    // The upper bounds are exclusive: on a 1920-wide screen, x = 1920 is already outside.
    if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height) ++visible;
  }
  return visible;
}

}  // namespace slamvik::RectTransformExtensions
