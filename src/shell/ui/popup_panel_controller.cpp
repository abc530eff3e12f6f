/*
 * Turns a popup on and off, with an optional hide animation and a cancel axis. Showing, hiding and
 * cancelling all end in SetPanelState, which switches the companion objects and moves the UI
 * selection; Awake sets the panel alone.
 */
#include "src/shell/ui/popup_panel_controller.h"

#include "engine/core/math.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_axes.h"

namespace slamvik {

void PopupPanelController::Awake() {
  if (!PanelObject) return;
  currentState_ = InitialState;
  PanelObject->SetActive(InitialState);
}

void PopupPanelController::Update() {
  if (CancelAxis.empty()) return;
  float axis = ui::InputAxes::GetAxis(CancelAxis);
  // allowCancel makes one press count once: it is cleared here and set again when the axis is back
  // near 0, so a held key does not start a hide every frame.
  if (currentState_ && allowCancel && axis > 0) {
    StartRoutine(HideRoutine());
    allowCancel = false;
    return;
  }
  if (Mathf::Approximately(axis, 0)) allowCancel = true;
}

void PopupPanelController::ShowPanel() {
  SetPanelState(true);
  if (animator && !animatorShowTrigger.empty()) animator->SetTrigger(animatorShowTrigger);
}

void PopupPanelController::HidePanel() {
  if (!gameObject().activeInHierarchy()) {
    SetPanelState(false);  // a routine cannot run here; hide at once
    return;
  }
  StartRoutine(HideRoutine());
}

Routine PopupPanelController::HideRoutine() {
  if (animator && !animatorHideTrigger.empty()) {
    animator->SetTrigger(animatorHideTrigger);
    // currentState_ stays true during this wait and turns false with the panel.
    co_await WaitForSeconds{animatorHideDuration};
  }
  SetPanelState(false);
}

void PopupPanelController::SetPanelState(bool state) {
  currentState_ = state;
  if (PanelObject) PanelObject->SetActive(state);
  for (auto& behaviour : DisableBehaviours)
    if (behaviour) behaviour->SetEnabled(!state);
  for (auto& object : EnabledObjects)
    if (object) object->SetActive(state);
  GameObject* select = state ? SelectUIObjectOnShow.get() : SelectUIObjectOnHide.get();
  if (!select) return;
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->alreadySelecting()) return;
  // Cleared first, so the object is selected anew even if it was the current selection.
  events->SetSelectedGameObject(nullptr);
  events->SetSelectedGameObject(select);
}

}  // namespace slamvik
