#pragma once
// Small popup helpers: one visible panel out of a list, a button locked for a few seconds,
// an offers area shown only with an offer, a badge with a stored count, animation moments
// forwarded to events, and an empty placeholder the screens still carry.

#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "src/shell/ui/toggle_button.h"
#include "src/slamvik.h"

namespace slamvik {

class PanelController final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"panels", &PanelController::panels}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"SetPanel", &PanelController::SetPanel}}; }
  std::vector<Ref<GameObject>> panels;
  // Only the panel at index is shown; an index outside the list hides them all.
  void SetPanel(int index);
};

class DelayRewardButton final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"delay", &DelayRewardButton::delay}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"waitingPanel", &DelayRewardButton::waitingPanel},
                      ui::LayoutRef{"button", &DelayRewardButton::button}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartDelay", &DelayRewardButton::StartDelay},
                      ui::LayoutCall{"FinishedDelay", &DelayRewardButton::FinishedDelay}};
  }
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
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"container", &SpecialOfferChecker::container},
                      ui::LayoutRef{"toggle", &SpecialOfferChecker::toggle}};
  }
  Ref<GameObject> container;  // its children are the offers
  Ref<GameObject> toggle;
  void OnEnable() override;
};

// The count is stored in the preferences under the badge object's name.
class NotificationIcon final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"toggle", &NotificationIcon::toggle}, ui::LayoutRef{"btn", &NotificationIcon::btn},
                      ui::LayoutRef{"icon", &NotificationIcon::icon}, ui::LayoutRef{"label", &NotificationIcon::label}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"SetCount", &NotificationIcon::SetCount},
                      ui::LayoutCall{"UpdateCount", &NotificationIcon::UpdateCount},
                      ui::LayoutCall{"Acknowledged", &NotificationIcon::Acknowledged}};
  }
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
  // What a layout file may set and call.
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"MenuTransitionIn", &PanelAnimator::MenuTransitionIn},
                      ui::LayoutCall{"MenuTransitionOut", &PanelAnimator::MenuTransitionOut}};
  }
  ui::UiEvent<> OnMenuTransitionIn;
  ui::UiEvent<> OnMenuTransitionOut;
  PanelAnimator();
  void MenuTransitionIn() { OnMenuTransitionIn.Invoke(); }
  void MenuTransitionOut() { OnMenuTransitionOut.Invoke(); }
};

class PanelSlider final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"panel", &PanelSlider::panel}}; }
  std::vector<Ref<GameObject>> panel;
};

}  // namespace slamvik
