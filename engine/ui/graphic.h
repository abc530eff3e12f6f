#pragma once
// Base of everything a canvas draws: images, raw images, text, polylines. A graphic draws
// its rectangle's contents in its colour, times the tint its selectable or toggle puts over
// it, times the alpha of the canvas groups above it, through an optional material. It is
// drawn when it is enabled on an active object below an enabled canvas.
//
// With `raycastTarget` a graphic takes pointers over its rectangle (alpha does not matter:
// an invisible graphic still catches them unless its canvas group lets them through).

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/tween/tween_targets.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component, public FadeTarget {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // The shared material (may be null). Effects: tint, grey, flash, outline, additive,
  // texture offset (see engine/render/material.h).
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
  // The material the canvas draws with: `material`, as a MaterialModifier on the object
  // changes it.
  std::shared_ptr<Material> materialForRendering() const;

  // The colour put over `color` by selectable transitions and toggle marks; kept apart from
  // the colour so tweens and transitions do not fight.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  // Fades change the colour's alpha.
  float fadeAlpha() const override { return color_.a; }
  void SetFadeAlpha(float alpha) override { color_.a = alpha; }

  RectTransform& rectTransform();
  const RectTransform& rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // Fills the geometry, in local canvas units, before colour, tint and group alpha.
  virtual void Populate(UiMesh& mesh) = 0;
  // Whether a local point takes the pointer; inside the rectangle by default.
  virtual bool Raycast(Vector2 localPoint) const;

  void Awake() override;

 protected:
  Graphic() = default;
  // Colour and tint together, as primitives carry them.
  Color drawColor() const { return color_ * tint_; }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
};

}  // namespace engine::ui
