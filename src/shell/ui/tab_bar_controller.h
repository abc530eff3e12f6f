#pragma once
// Pages a horizontal panel of store pages with a smoothstep move, one step at the end of
// each frame, in game time.

#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "src/slamvik.h"

namespace slamvik {

class TabBarController final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"speed", &TabBarController::speed},
                      JsonField{"minLerpTime", &TabBarController::minLerpTime},
                      JsonField{"maxLerpTime", &TabBarController::maxLerpTime},
                      JsonField{"showBarDelay", &TabBarController::showBarDelay},
                      JsonField{"pageOffset", &TabBarController::pageOffset},
                      JsonField{"pageXOffset", &TabBarController::pageXOffset},
                      JsonField{"offColor", &TabBarController::offColor},
                      JsonField{"onColor", &TabBarController::onColor}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"bottomBar", &TabBarController::bottomBar},
                      ui::LayoutRef{"pages", &TabBarController::pages},
                      ui::LayoutRef{"scrollPanel", &TabBarController::scrollPanel},
                      ui::LayoutRef{"toggleGroup", &TabBarController::toggleGroup},
                      ui::LayoutRef{"pageToggles", &TabBarController::pageToggles}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"SetPage", &TabBarController::SetPage},
                      ui::LayoutCall{"Toggle_OnPressed", &TabBarController::Toggle_OnPressed},
                      ui::LayoutCall{"TogglePressed", &TabBarController::TogglePressed},
                      ui::LayoutCall{"LerpToPage", &TabBarController::LerpToPage},
                      ui::LayoutCall{"DrawBundle", &TabBarController::DrawBundle}};
  }
  Ref<GameObject> bottomBar;  // never read
  std::vector<Ref<ui::RectTransform>> pages;
  Ref<ui::RectTransform> scrollPanel;  // its parent carries the scroll view
  Ref<ui::ToggleGroup> toggleGroup;
  std::vector<Ref<ui::Toggle>> pageToggles;
  float speed = 0;  // canvas units per second; 0 takes maxLerpTime
  float minLerpTime = 0;
  float maxLerpTime = 0;   // seconds
  float showBarDelay = 0;  // never read
  float pageOffset = 0;
  float pageXOffset = 0;
  Color offColor, onColor;  // never read
  int currentPage = 0;
  int toggleIndex = 0;
  bool finishedLerping = true;
  RoutineHandle LerpToPageCoroutine;

  void Awake() override;

  void SetPage(int index) {
    toggleIndex = index;
    LerpToPage(index);
  }
  void Toggle_OnPressed(int index) { LerpToPage(index); }
  void TogglePressed(bool isOn);
  void LerpToPage(int nextPage);
  Routine JumpToPage();
  // Finds the page nearest the panel but changes nothing: what it would highlight is open.
  int HighlightPageTab(Vector2 position);
  void DrawBundle() {}

  // The length of a move between two panel positions.
  float MoveSeconds(float startX, float endX) const;

 private:
  Routine LerpRoutine(int nextPage);
};

}  // namespace slamvik
