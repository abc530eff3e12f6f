/*
 * Slides a panel so that the chosen page comes into view. Taps and page calls end in LerpToPage,
 * which replaces a running move with a new LerpRoutine. While that routine runs, finishedLerping
 * is false and the scroll listener's search for the nearest page is held off.
 */
#include "src/shell/ui/tab_bar_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"

namespace slamvik {

void TabBarController::Awake() {
  if (!scrollPanel) return;
  Transform* parent = scrollPanel->transform().parent();
  if (auto* scroll = parent ? parent->gameObject().GetComponent<ui::ScrollRect>() : nullptr)
    Listen(scroll->onValueChanged, [this](Vector2 p) { HighlightPageTab(p); });
}

void TabBarController::TogglePressed(bool isOn) {
  // The toggle being switched off is ignored, so one change of tab starts one move. The toggle's
  // sibling index serves as the page number, so the toggles must stand in the same order as pages.
  if (!isOn || !toggleGroup) return;
  if (ui::Toggle* first = toggleGroup->GetFirstActiveToggle()) LerpToPage(first->transform().GetSiblingIndex());
}

void TabBarController::LerpToPage(int nextPage) {
  // Two routines at once would both write the panel's position.
  if (LerpToPageCoroutine) StopRoutine(LerpToPageCoroutine);
  if (gameObject().activeInHierarchy()) LerpToPageCoroutine = StartRoutine(LerpRoutine(nextPage));
}

float TabBarController::MoveSeconds(float startX, float endX) const {
  if (speed == 0) return maxLerpTime;
  // 1000 units at speed 2000 take 0.5 seconds, before the limits apply.
  float seconds = std::fabs(startX - endX) / speed;
  return Mathf::Clamp(seconds, minLerpTime, maxLerpTime);
}

Routine TabBarController::LerpRoutine(int nextPage) {
  if (nextPage < 0 || nextPage >= static_cast<int>(pages.size()) || !pages[nextPage] || !scrollPanel) co_return;
  finishedLerping = false;
  currentPage = nextPage;
  Vector3 start = scrollPanel->transform().localPosition();
  // The panel moves opposite to the page: a page at x 800 with pageXOffset 0 needs the panel at
  // -800.
  float endX = pageXOffset - pages[nextPage]->transform().localPosition().x;
  float duration = MoveSeconds(start.x, endX);
  float timer = 0;
  while (timer < duration) {
    timer += Time::deltaTime();
    float t = Mathf::Clamp01(timer / duration);
    // Eases both ends: a quarter of the time covers about 0.156 of the way, half the time exactly
    // half.
    float smooth = 3 * t * t - 2 * t * t * t;
    if (scrollPanel)
      scrollPanel->transform().SetLocalPosition({endX * smooth + start.x * (1 - smooth), start.y, start.z});
    co_await WaitForEndOfFrame{};
  }
  finishedLerping = true;
}

Routine TabBarController::JumpToPage() {
  int index = (toggleIndex >= 0 && toggleIndex < static_cast<int>(pageToggles.size())) ? toggleIndex : 0;
  // Index 0 is still out of range when there are no toggles.
  if (index >= static_cast<int>(pageToggles.size())) co_return;
  Ref<ui::Toggle> toggle = pageToggles[index];
  while (toggle && !toggle->gameObject().activeInHierarchy()) co_await WaitForEndOfFrame{};
  if (toggle) toggle->SetIsOn(true);
  toggleIndex = 0;
}

int TabBarController::HighlightPageTab(Vector2 /*position*/) {
  if (!finishedLerping || !scrollPanel) return -1;
  float x = std::fabs(scrollPanel->anchoredPosition().x);
  float sum = 0;
  float best = INFINITY;
  int nearest = -1;
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (!pages[i]) continue;
    // The running sum marks a point for each page: widths of 1000 with pageOffset 0.5 give 500,
    // 1000 and 1500, so a panel at 1100 picks index 1. Absent pages add nothing.
    sum += pages[i]->size().x * pageOffset;
    if (std::fabs(sum - x) < best) {
      best = std::fabs(sum - x);
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace slamvik
