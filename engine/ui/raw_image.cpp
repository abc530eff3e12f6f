/*
 * Builds one quad that stretches a region of a texture over the component's rectangle, using a
 * white texture when none is set.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RawImage::Populate(UiMesh& mesh) {
  const Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return;
  const std::shared_ptr<const Texture>& tex = texture_ ? texture_ : WhiteTexture();
  // For a 100 by 200 texture, uvRect {0, 0, 1, 0.5} gives source y (1 - 0.5) * 200 = 100 and
  // height 100: the lower half.
  const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  UiQuad q;
  q.texture = tex;
  // uvRect counts from the bottom; texture rows from the top.
  q.source = Rect(uvRect_.x * w, (1.0f - uvRect_.yMax()) * h, uvRect_.width * w, uvRect_.height * h);
  q.corners[0] = {r.xMin(), r.yMin()};
  q.corners[1] = {r.xMax(), r.yMin()};
  q.corners[2] = {r.xMax(), r.yMax()};
  q.corners[3] = {r.xMin(), r.yMax()};
  q.color = drawColor();
  mesh.Add(std::move(q));
}

}  // namespace engine::ui
