#pragma once
// The second, simpler overlay: faded in and out by its animator's "Show" and "Hide"
// triggers. The end panel fades it in before the rematch scene is loaded.

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class SceneTransitionController final : public SingleInstance<SceneTransitionController> {
 public:
  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";

  bool showing = false;
  bool hideOnEnable = false;  // authored: fade out once when first shown
  Ref<Animator> animator;
  Ref<ui::Text> statusLabel;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"hideOnEnable", &SceneTransitionController::hideOnEnable}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"animator", &SceneTransitionController::animator},
                      ui::LayoutRef{"statusLabel", &SceneTransitionController::statusLabel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"FadeIn", &SceneTransitionController::FadeIn},
                      ui::LayoutCall{"FadeOut", &SceneTransitionController::FadeOut}};
  }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void FadeIn();
  void FadeOut();
  void SetStatusLabel(std::string_view txt);
};

}  // namespace slamvik
