/*
 * Holds what drawn elements share: a plain white texture, access to their rectangle and canvas,
 * the choice of material, and the default pointer test against the rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/material_modifier.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Built on first use and then shared by all callers, for drawing plain colours.
const std::shared_ptr<const Texture>& WhiteTexture() {
  static const std::shared_ptr<const Texture> white =
      std::make_shared<Texture>(engine::Image(4, 4, Rgba8{255, 255, 255, 255}), "UI white");
  return white;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

const RectTransform& Graphic::rectTransform() const { return RectTransform::Of(const_cast<GameObject&>(gameObject())); }

std::shared_ptr<Material> Graphic::materialForRendering() const {
  MaterialModifier* modifier = gameObject().GetComponent<MaterialModifier>();
  // A disabled modifier leaves the graphic's own material in force, which may be null.
  if (!modifier || !modifier->isActiveAndEnabled()) return material_;
  return modifier->GetModifiedMaterial(material_);
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::Raycast(Vector2 p) const {
  const Rect r = rectTransform().rect();
  // Edges count as inside, so a point on the border of two touching rectangles hits both.
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine::ui
