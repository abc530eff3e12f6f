#pragma once
// A popup shown and hidden with optional animator triggers, companion objects and a cancel
// input axis. Times are scaled seconds.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class PopupPanelController final : public Component {
 public:
  Ref<GameObject> PanelObject;
  bool InitialState = false;
  std::vector<Ref<Component>> DisableBehaviours;
  std::vector<Ref<GameObject>> EnabledObjects;
  Ref<GameObject> SelectUIObjectOnShow;
  Ref<GameObject> SelectUIObjectOnHide;
  std::string CancelAxis;  // empty: no cancel input
  Ref<Animator> animator;
  std::string animatorShowTrigger;
  std::string animatorHideTrigger;
  float animatorHideDuration = 0;  // seconds
  bool allowCancel = false;

  bool CurrentState() const { return currentState_; }

  void Awake() override;
  void Update() override;

  void ShowPanel();
  void HidePanel();
  void TogglePanel() { SetPanelState(!currentState_); }
  void SetPanelState(bool state);

 private:
  Routine HideRoutine();

  bool currentState_ = false;
};

}  // namespace slamvik
