#pragma once
// Sets its root canvas's scale factor from the screen (or the canvas camera's viewport).
// With ScaleWithScreenSize, the factor blends the width ratio and the height ratio to the
// reference resolution in log space: match 0 follows the width, 1 the height, 0.5 both
// equally. With ConstantPixelSize it is `scaleFactor` whatever the screen.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
 public:
  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) {
    mode_ = m;
    Apply();
  }
  Vector2 referenceResolution() const { return referenceResolution_; }
  // Each side at least 1.
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  // Clamped to [0, 1].
  void SetMatchWidthOrHeight(float m);
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float p);

  // The factor for a screen (or viewport) of this many pixels.
  float ComputeScaleFactor(Vector2 screenPixels) const;
  // Sets the canvas on this object (a root canvas) to the factor for its screen now.
  void Apply();

  void OnEnable() override { Apply(); }
  void OnDisable() override;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{static_cast<float>(Screen::ReferenceWidth), static_cast<float>(Screen::ReferenceHeight)};
  float match_ = 0;
  float constantScale_ = 1;
  float referencePixelsPerUnit_ = 100;
};

}  // namespace engine::ui
