/*
 * Snaps a scroll view to its items and scales them by distance from a focus point. Start turns
 * item positions into normalized snap points, Update eases the view towards one of them, and
 * FixedUpdate in the subclasses scales the items and reports the focused one.
 */
#include "src/shell/ui/carousels.h"

#include <cmath>

#include "engine/core/time.h"

namespace slamvik {

int SnappingCarousel::FindNearest(float f, const std::vector<float>& array) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(array.size()); ++i)
    if (std::fabs(array[i] - f) < std::fabs(array[best] - f)) best = i;
  return best;
}

void SnappingCarousel::setItemNumber(int itemIndex) {
  if (ItemNumber) ItemNumber->SetText(std::to_string(itemIndex + 1) + "/" + std::to_string(ListObjects.size()));
}

void SnappingCarousel::Start() {
  if (scrollRect) scrollTransform = scrollRect->GetComponent<ui::RectTransform>();
  for (auto& b : AdditionalBroadcastButtons)
    if (b) Listen(b->onClick, [this] { onItemSelected(); });
  // Must run before the points are computed, since they are built from the items it assigns.
  AssignContent();
  if (scrollRect) scrollRect->SetInertia(true);
  points.clear();
  float span = ContentWidth - 2 * startoffset;
  for (auto& item : ListObjects) {
    // A point is the item's place within the content less both margins: with width 1200 and offset
    // 100, x = 350 gives 250 / 1000 = 0.25. An empty item still adds a point, so indices match
    // ListObjects.
    float x = item ? item->transform().localPosition().x : 0;
    points.push_back(span != 0 ? (x - startoffset) / span : 0);
  }
}

void SnappingCarousel::Update() { SnapStep(); }

void SnappingCarousel::SnapStep() {
  if (!scrollRect) return;
  ui::ScrollRect& view = *scrollRect;
  // The share of the remaining way covered this frame: 0.02 s at elasticity 0.1 gives 0.2. The
  // clamp to 1 prevents overshooting.
  float t = Mathf::Clamp01(Time::deltaTime() * view.elasticity() * LerpRate);
  if (LerpH) {
    float p = view.horizontalNormalizedPosition();
    float next = p + (targetH - p) * t;
    view.SetHorizontalNormalizedPosition(next);
    if (Mathf::Approximately(next, targetH)) LerpH = false;
  }
  if (LerpV) {
    float p = view.verticalNormalizedPosition();
    float next = p + (targetV - p) * t;
    view.SetVerticalNormalizedPosition(next);
    if (Mathf::Approximately(next, targetV)) LerpV = false;
  }
  if (isDraging || points.empty()) return;  // a carousel without items snaps nothing
  float speed = view.velocity().magnitude();
  if (speed > CoastSpeed) return;
  float h = view.horizontalNormalizedPosition();
  float v = view.verticalNormalizedPosition();
  if (view.horizontal() && snapInH) {
    // The target is picked after the easing above, so a new one takes effect on the next frame.
    targetH = points[FindNearest(h, points)];
    if (speed <= SlowSpeed) {
      LerpH = true;
      view.StopMovement();
    } else if (std::fabs(h - targetH) < NearPoint) {
      view.StopMovement();
    }
  }
  if (view.vertical() && snapInV) {
    targetV = points[FindNearest(v, points)];
    if (speed <= SlowSpeed) {
      LerpV = true;
      view.StopMovement();
    } else if (v == targetV) {
      view.StopMovement();
    }
  }
}

int SnappingCarousel::ScaleItems(float focusOffset) {
  for (auto& item : ListObjects) {
    if (!item) continue;
    Transform& t = item->transform();
    // With the default fields, an item at the focus gets 300, one unit away 250, and two or more
    // units away 200.
    float d = std::min(std::fabs(t.position().x + focusOffset), FarDistance);
    float s = static_cast<float>(LargeScale) + static_cast<float>(ScaleMultiplyer) * (-0.5f * d);
    Vector3 want(s, s, s);
    if ((t.localScale() - want).sqrMagnitude() >= 1e-10f) t.SetLocalScale(want);
  }
  // The focused item comes from the scroll position, not from the scales; it is 0 while there are
  // no points.
  return scrollRect ? FindNearest(scrollRect->horizontalNormalizedPosition(), points) : 0;
}

void MinimalScrollViewController::FixedUpdate() {
  int i = ScaleItems(FocusOffset);
  setItemNumber(i);
  onFocusChanged(i);
}

void ScrollViewController::Start() {
  for (auto* host : {NextButton.get(), NextLMPButton.get(), NextTournament.get()})
    if (auto* b = host ? host->GetComponent<ui::Button>() : nullptr) Listen(b->onClick, [this] { onItemSelected(); });
  // This override hides the base Start, so without the call there would be no snap points and no
  // snapping.
  SnappingCarousel::Start();
  if (CharacterName) font = CharacterName->font();
  StartRoutine(WarmGlyphs());
}

Routine ScrollViewController::WarmGlyphs() {
  // Lays the alphabet out once per size, so the first names drawn do not wait for glyphs.
  if (font)
    for (int size : WarmSizes) font->Measure(alphabet, size);
  co_return;
}

void ScrollViewController::OnEnable() {
  if (itemIndex == -1) itemIndex = 0;
  onFocusChanged(itemIndex);
}

// Reports only a change of item. previousItemIndex starts at -1, so the first step reports even
// item 0.
void ScrollViewController::FixedUpdate() {
  int i = ScaleItems(enlargeOffset);
  itemIndex = i;
  if (i != previousItemIndex) {
    setItemNumber(i);
    onFocusChanged(i);
  }
  previousItemIndex = i;
}

}  // namespace slamvik
