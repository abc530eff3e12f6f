#pragma once
// An interface image: a sprite (or plain colour without one) drawn into its rectangle.
//
// - Simple stretches the sprite over the rectangle (with `preserveAspect`, the largest box of
//   the sprite's shape inside it, placed by the pivot).
// - Sliced keeps the border (left, bottom, right, top, in sprite pixels, set on the image)
//   at its size and stretches the middle; borders wider than the rectangle shrink to fit.
// - Filled shows the part `fillAmount` (0..1) of the sprite (or of the plain colour without one): horizontally from the
// left
//   (origin 0) or right (1); vertically from the bottom (0) or top (1); or radially: a
//   quarter turn about a corner (origin 0 bottom-left, 1 top-left, 2 top-right, 3
//   bottom-right), a half turn about an edge's middle (0 bottom, 1 left, 2 top, 3 right) or
//   a whole turn about the centre starting at the bottom (0), right (1), top (2) or left (3).
//
// A sprite's natural size in canvas units is its pixel size times the canvas's reference
// pixels per unit over the sprite's pixels per unit.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

class Image final : public Graphic, public LayoutSource {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sliced: border in sprite pixels (x left, y bottom, z right, w top) and whether the
  // middle is drawn.
  Vector4 sliceBorder() const { return border_; }
  void SetSliceBorder(Vector4 border) { border_ = border; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0 ? m : 1.0f; }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1].
  void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }

  // The sprite's natural size in canvas units (zero without a sprite).
  Vector2 nativeSize() const;
  // Sizes the rectangle to the sprite's natural size.
  void SetNativeSize();

  void Populate(UiMesh& mesh) override;
  LayoutSizes layoutSizes(Axis axis) const override;

 private:
  Rect DrawingRect() const;
  void PopulateSliced(UiMesh& mesh, Rect r, Color c) const;
  void PopulateFilled(UiMesh& mesh, const Sprite& sprite, Rect r, Color c) const;
  void PopulateRadial(UiMesh& mesh, const Sprite& sprite, Rect r, Color c) const;

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  Vector4 border_;
  bool fillCenter_ = true;
  float ppuMultiplier_ = 1;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace engine::ui
