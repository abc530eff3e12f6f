/*
 * Implements small popup components that turn a call, a timer or being enabled into objects shown
 * or hidden. The delayed button counts its time in Update between StartDelay and FinishedDelay,
 * and the badge keeps its count, icon, label and stored preference in step.
 */
#include "src/shell/ui/panel_widgets.h"

#include <string>

#include "engine/core/time.h"
#include "engine/storage/preference_store.h"

namespace slamvik {

void PanelController::SetPanel(int index) {
  for (int i = 0; i < static_cast<int>(panels.size()); ++i)
    if (panels[i]) panels[i]->SetActive(i == index);
}

void DelayRewardButton::StartDelay() {
  // Calling this again during a wait starts the full delay anew.
  _timer = 0;
  _started = true;
  if (button) button->SetInteractable(false);
  if (waitingPanel) waitingPanel->SetActive(true);
}

void DelayRewardButton::FinishedDelay() {
  _started = false;
  if (button) button->SetInteractable(true);
  if (waitingPanel) waitingPanel->SetActive(false);
}

void DelayRewardButton::Update() {
  if (!_started) return;
  _timer += Time::deltaTime();
  if (_timer > delay) FinishedDelay();
}

void SpecialOfferChecker::OnEnable() {
  if (!container) return;
  bool any = false;
  for (Transform* child : container->transform().children())
    if (child->gameObject().activeSelf()) {
      // The child's own flag is tested, so an offer still counts while a parent is hidden.
      any = true;
      break;
    }
  if (Transform* parent = container->transform().parent()) parent->gameObject().SetActive(any);
  if (toggle) toggle->SetActive(any);
}

// Badges whose objects share a name share one stored count, and renaming the object starts a new
// one.
std::string NotificationIcon::Key() const { return icon ? icon->name() : gameObject().name(); }

void NotificationIcon::Awake() {
  if (toggle) Listen(toggle->toggledOn, [this] { Acknowledged(); });
  if (btn) Listen(btn->onClick, [this] { Acknowledged(); });
}

void NotificationIcon::OnEnable() {
  count = Preferences::GetInt(Key(), 0);
  Show();
}

void NotificationIcon::SetCount(int value) {
  count = value;
  Show();
  // A count of 0 hides the icon but is still stored, replacing the earlier number.
  Preferences::SetInt(Key(), count);
}

void NotificationIcon::Show() {
  if (icon) icon->SetActive(count > 0);
  if (label) label->SetText(std::to_string(count));
}

PanelAnimator::PanelAnimator() {
  RegisterCall("MenuTransitionIn", [this] { MenuTransitionIn(); });
  RegisterCall("MenuTransitionOut", [this] { MenuTransitionOut(); });
}

}  // namespace slamvik
