/*
 * Declares a popup component whose fields a layout file fills and whose show, hide and toggle
 * methods it can call. These lead to SetPanelState, which records the state in currentState_ and
 * applies it to the panel and whatever is tied to it. Update watches the cancel axis and hides the
 * panel through the same routine as HidePanel.
 */
#pragma once
// A popup shown and hidden with optional animator triggers, companion objects and a cancel
// input axis. Times are scaled seconds.

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class PopupPanelController final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"InitialState", &PopupPanelController::InitialState},
                      JsonField{"CancelAxis", &PopupPanelController::CancelAxis},
                      JsonField{"animatorShowTrigger", &PopupPanelController::animatorShowTrigger},
                      JsonField{"animatorHideTrigger", &PopupPanelController::animatorHideTrigger},
                      JsonField{"animatorHideDuration", &PopupPanelController::animatorHideDuration}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"PanelObject", &PopupPanelController::PanelObject},
                      ui::LayoutRef{"DisableBehaviours", &PopupPanelController::DisableBehaviours},
                      ui::LayoutRef{"EnabledObjects", &PopupPanelController::EnabledObjects},
                      ui::LayoutRef{"SelectUIObjectOnShow", &PopupPanelController::SelectUIObjectOnShow},
                      ui::LayoutRef{"SelectUIObjectOnHide", &PopupPanelController::SelectUIObjectOnHide},
                      ui::LayoutRef{"animator", &PopupPanelController::animator}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ShowPanel", &PopupPanelController::ShowPanel},
                      ui::LayoutCall{"HidePanel", &PopupPanelController::HidePanel},
                      ui::LayoutCall{"TogglePanel", &PopupPanelController::TogglePanel},
                      ui::LayoutCall{"SetPanelState", &PopupPanelController::SetPanelState}};
  }
  // Optional; without it Awake leaves the state false, whatever InitialState says.
  Ref<GameObject> PanelObject;
  bool InitialState = false;
  // Disabled while the panel is shown and enabled while it is hidden, from the first SetPanelState
  // call on.
  std::vector<Ref<Component>> DisableBehaviours;
  std::vector<Ref<GameObject>> EnabledObjects;
  Ref<GameObject> SelectUIObjectOnShow;
  Ref<GameObject> SelectUIObjectOnHide;
  std::string CancelAxis;  // empty: no cancel input
  Ref<Animator> animator;
  std::string animatorShowTrigger;
  std::string animatorHideTrigger;
  // Waited only when both animator and animatorHideTrigger are set; otherwise the hide is
  // immediate.
  float animatorHideDuration = 0;  // seconds
  // Starts false, so the cancel axis has to be seen at rest once before it can close the panel.
  bool allowCancel = false;

  bool CurrentState() const { return currentState_; }

  void Awake() override;
  void Update() override;

  void ShowPanel();
  void HidePanel();
  // Skips the animator triggers and the wait of HideRoutine, so the change is immediate.
  void TogglePanel() { SetPanelState(!currentState_); }
  void SetPanelState(bool state);

 private:
  Routine HideRoutine();

  bool currentState_ = false;
};

}  // namespace slamvik
