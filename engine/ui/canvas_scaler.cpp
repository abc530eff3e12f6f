/*
 * Computes a scale factor from the canvas's pixel size and hands it to the root canvas on the same
 * object. The setters store a limited or checked value and then call Apply, which does nothing
 * while the scaler is disabled or its canvas is nested.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  referenceResolution_ = {std::max(1.0f, r.x), std::max(1.0f, r.y)};
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = Mathf::Clamp01(m);
  Apply();
}

void CanvasScaler::SetScaleFactor(float f) {
  if (f > 0) constantScale_ = f;
  Apply();
}

void CanvasScaler::SetReferencePixelsPerUnit(float p) {
  if (p > 0) referencePixelsPerUnit_ = p;
  Apply();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (screen.x <= 0 || screen.y <= 0) return 1.0f;
  // Logarithms make doubling and halving cancel out at match 0.5: a width ratio of 2 and a height
  // ratio of 0.5 give 1 and -1, which blend to 0 and a factor of 1.
  const float logWidth = std::log2(screen.x / referenceResolution_.x);
  const float logHeight = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::Apply() {
  if (!isActiveAndEnabled()) return;
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  const Rect px = canvas->pixelRect();
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
  canvas->SetScaleFactor(ComputeScaleFactor({px.width, px.height}));
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1.0f);
}

}  // namespace engine::ui
