/*
 * Keeps a toggle's value, its mark and its group in step. Clicks and both setters meet in Set,
 * which stores the value, lets an active group overrule it, updates the mark and raises the event
 * last.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  // ShowMark has written its alpha into the old graphic's tint, so white makes that graphic
  // visible again.
  if (Graphic* old = graphic_.get(); old && old != g) old->SetTint(Color::white());
  graphic_ = g;
  ShowMark();
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ is written before this, so AnyTogglesOn sees the new value. Switching off the last one
    // on puts it back, changed becomes false and no event is raised.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  const bool changed = isOn_ == on;
  ShowMark();
  if (notify && changed) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
  if (Graphic* g = graphic_.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    // Set skips the group while the toggle is inactive, so one switched on meanwhile clears the
    // others here.
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowMark();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine::ui
