#pragma once
// Opacity and pointer rules for everything below an object: `alpha` multiplies the opacity
// of every graphic under it (groups multiply down the hierarchy); with `interactable` off
// no selectable under it reacts; with `blocksRaycasts` off nothing under it takes pointers.
// A group that ignores parent groups starts the product afresh.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween_targets.h"

namespace engine::ui {

class CanvasGroup final : public Component, public FadeTarget {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  float fadeAlpha() const override { return alpha_; }
  void SetFadeAlpha(float a) override { SetAlpha(a); }

  // Whether the groups above `object` (itself included) let its selectables react.
  static bool AllowsInteraction(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
