#pragma once
// Small popup helpers: one visible panel out of a list, a button locked for a few seconds,
// an offers area shown only with an offer, a badge with a stored count, animation moments
// forwarded to events, and an empty placeholder the screens still carry.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "src/shell/ui/toggle_button.h"
#include "src/slamvik.h"

namespace slamvik {

class PanelController final : public Component {
 public:
  std::vector<Ref<GameObject>> panels;
  // Only the panel at index is shown; an index outside the list hides them all.
  void SetPanel(int index);
};

class DelayRewardButton final : public Component {
 public:
  float delay = 0;  // seconds of game time
  Ref<GameObject> waitingPanel;
  Ref<ui::Button> button;
  bool _started = false;
  float _timer = 0;

  void StartDelay();
  void FinishedDelay();
  void Update() override;
};

class SpecialOfferChecker final : public Component {
 public:
  Ref<GameObject> container;  // its children are the offers
  Ref<GameObject> toggle;
  void OnEnable() override;
};

// The count is stored in the preferences under the badge object's name.
class NotificationIcon final : public Component {
 public:
  Ref<ToggleButton> toggle;
  Ref<ui::Button> btn;
  Ref<GameObject> icon;
  Ref<ui::Text> label;
  int count = 0;
  ui::UiEvent<> OnAcknowledged;

  void Awake() override;
  void OnEnable() override;
  void SetCount(int value);
  void UpdateCount(int value) { SetCount(count + value); }
  void Acknowledged() { OnAcknowledged.Invoke(); }

 private:
  void Show();
  std::string Key() const;
};

class PanelAnimator final : public Component {
 public:
  ui::UiEvent<> OnMenuTransitionIn;
  ui::UiEvent<> OnMenuTransitionOut;
  PanelAnimator();
  void MenuTransitionIn() { OnMenuTransitionIn.Invoke(); }
  void MenuTransitionOut() { OnMenuTransitionOut.Invoke(); }
};

class PanelSlider final : public Component {
 public:
  std::vector<Ref<GameObject>> panel;
};

}  // namespace slamvik
