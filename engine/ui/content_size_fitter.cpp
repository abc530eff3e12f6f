/*
 * Resizes its own rectangle along one axis to the minimum or preferred size LayoutUtility reports;
 * an Unconstrained axis returns early and keeps its size.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

void ContentSizeFitter::SetLayout(Axis axis) {
  const FitMode mode = fit_[static_cast<int>(axis)];
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = RectTransform::Of(gameObject());
  const float size =
      mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
