#pragma once
// Sizes its own rectangle to the layout size its components offer (a layout group's
// children, a text's preferred size), per axis. The anchors stay; the size grows and shrinks
// around the pivot.

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class ContentSizeFitter final : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode m) { fit_[0] = m; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode m) { fit_[1] = m; }

  // Applies the fit on one axis (the layout pass calls it).
  void SetLayout(Axis axis);

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
