/*
 * Holds the toggles that joined and switches the others off when one reports itself on. A toggle's
 * own setter calls in here to ask whether it may go off, while this code calls that setter only to
 * clear the group or pick the first toggle.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
  // Entries whose toggle is gone are dropped before the search, and a toggle that has already
  // joined keeps its place.
  std::erase_if(toggles_, [](const Ref<Toggle>& x) { return x == nullptr; });
  for (const auto& x : toggles_)
    if (x.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& x) { return x == nullptr || x.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& x : toggles_)
    if (Toggle* t = x.get()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // toggles() returns a copy, so a listener that joins or leaves the group does not disturb the
  // loop.
  for (Toggle* t : toggles()) {
    if (t == on || !t->isOn()) continue;
    // The others go off directly: through Set they would ask this group again.
    t->isOn_ = false;
    t->ShowMark();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff_;
  // Without this, the last toggle on would be switched straight back on by its own Set.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allowed;
}

void ToggleGroup::Start() {
  if (allowSwitchOff_ || AnyTogglesOn()) return;
  auto all = toggles();
  if (!all.empty()) all.front()->SetIsOn(true);
}

}  // namespace engine::ui
