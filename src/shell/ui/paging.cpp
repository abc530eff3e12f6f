/*
 * Handles paged and endless scrolling, page dots, and lists of objects switched together. In
 * CustomScrollSnap a drag notes its starting page, its end chooses a target for LerpTo, and Update
 * then glides the content there and reports through PageChanged. ScrollRectSnap moves nothing and
 * only reports the nearest child when a drag ends. PageIndicator polls the number of active pages
 * and rebuilds its dots when that changes. DynamicEnabler works on its list at once or one object
 * a frame, and InfiniteScroll carries children from one end of the row to the other.
 */
#include "src/shell/ui/paging.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle.h"

namespace slamvik {

// ---- CustomScrollSnap ----

void CustomScrollSnap::LerpTo(int page) {
  // A page out of range or missing is ignored, and a glide already under way keeps its old target.
  if (page < 0 || page >= static_cast<int>(pageElements.size()) || !pageElements[page]) return;
  lerp = true;
  lerpTarget = Vector3(pageElements[page]->anchoredPosition());
}

void CustomScrollSnap::NextScreen() {
  int current = CurrentPage();
  if (current >= pages - 1) return;
  LerpTo(current + 1);
  // The page is reported when the glide starts, so the buttons change without waiting for the
  // arrival.
  PageChanged(current + 1);
}

void CustomScrollSnap::PreviousScreen() {
  int current = CurrentPage();
  if (current <= 0) return;
  LerpTo(current - 1);
  PageChanged(current - 1);
}

void CustomScrollSnap::NextScreenCommand() {
  if (pageOnDragStart >= pages - 1) return;
  // Counts from the page where the drag began, because the drag itself has already moved the
  // content. With 10 pages, 3 visible and a start on page 8, the target is min(9, 11) = 9.
  int target = std::min(pages - 1, pageOnDragStart + itemsVisibleAtOnce);
  LerpTo(target);
  PageChanged(target);
}

void CustomScrollSnap::PrevScreenCommand() {
  if (pageOnDragStart <= 0) return;
  int target = std::max(0, pageOnDragStart - itemsVisibleAtOnce);
  LerpTo(target);
  PageChanged(target);
}

void CustomScrollSnap::PageChanged(int currentPage) {
  startingPage = currentPage;
  if (nextButton) nextButton->SetInteractable(currentPage < pages - 1);
  if (prevButton) prevButton->SetInteractable(currentPage > 0);
  if (OnPageChanged) OnPageChanged(currentPage);
}

int CustomScrollSnap::CurrentPage() const {
  // Without content or an item size there is nothing to divide by, so page 0 is reported.
  if (!rectTransform || itemSize == 0) return 0;
  float p = direction == ScrollDirection::Horizontal
                ? rectTransform->rect().width - rectTransform->transform().localPosition().x
                : rectTransform->transform().localPosition().y;
  p = Mathf::Clamp(p, 0.0f, static_cast<float>(pageElements.size()));
  int page = Mathf::RoundToInt(p / itemSize);
  // The page count and the element list may differ in length, and the shorter one sets the limit.
  // An empty list gives -1, which is raised to 0 below to keep the clamp's range valid; LerpTo
  // then rejects that page.
  int last = std::min(pages, static_cast<int>(pageElements.size())) - 1;
  return Mathf::Clamp(page, 0, std::max(last, 0));
}

void CustomScrollSnap::OnBeginDrag(ui::PointerEventData& eventData) {
  // LateUpdate adds to this counter while the timer flag is set, so a swipe is timed in frames and
  // not in seconds.
  fastSwipeCounter = 0;
  fastSwipeTimer = true;
  positionOnDragStart = Vector3(eventData.position.x, eventData.position.y, 0);
  pageOnDragStart = CurrentPage();
}

void CustomScrollSnap::OnEndDrag(ui::PointerEventData& eventData) {
  startDrag = true;
  if (useFastSwipe) {
    fastSwipe = false;
    fastSwipeTimer = false;
    // A positive delta means forward: a swipe to the left, or upwards in a vertical list. Dragging
    // from x = 500 to x = 300 gives 200 and goes to the next pages.
    float delta = direction == ScrollDirection::Horizontal ? positionOnDragStart.x - eventData.position.x
                                                           : eventData.position.y - positionOnDragStart.y;
    // A swipe must be both short in frames and long enough in distance; otherwise the content
    // settles on the nearest page.
    if (fastSwipeCounter <= fastSwipeTarget && std::fabs(delta) > static_cast<float>(fastSwipeThreshold)) {
      fastSwipe = true;
      if (delta > 0)
        NextScreenCommand();
      else
        PrevScreenCommand();
      return;
    }
  }
  LerpTo(CurrentPage());
}

void CustomScrollSnap::Update() {
  if (!lerp || !rectTransform) return;
  Vector2 now = rectTransform->anchoredPosition();
  Vector2 target(lerpTarget.x, lerpTarget.y);
  // Each step covers a share of the distance left, so the content slows down near the target and
  // needs the snap below to finish. The clamp keeps a long frame from overshooting, as the lerp
  // itself has no limit.
  rectTransform->SetAnchoredPosition(Vector2::LerpUnclamped(now, target, Mathf::Clamp01(Time::deltaTime() * LerpRate)));
  float distance = (rectTransform->anchoredPosition() - target).magnitude();
  if (distance < ArrivedDistance) {
    rectTransform->transform().SetLocalPosition(lerpTarget);
    lerp = false;
  }
  // This holds on each frame spent within ReportDistance, so OnPageChanged may be called several
  // times with the same page.
  if (distance < ReportDistance) PageChanged(CurrentPage());
}

void CustomScrollSnap::LateUpdate() {
  if (fastSwipeTimer) ++fastSwipeCounter;
}

// ---- ScrollRectSnap ----

void ScrollRectSnap::Awake() {
  if (!scrollRect) scrollRect = GetComponent<ui::ScrollRect>();
  if (scrollRect) container = scrollRect->content();
}

int ScrollRectSnap::NearestChild() const {
  if (!container) return -1;
  float width = container->rect().width;
  // The search starts from the full width, so a child at least that far away is never chosen, and
  // the result stays -1 if no child is nearer.
  float best = width;
  int index = -1;
  for (Transform* child : container->transform().children()) {
    auto* rect = child->gameObject().GetComponent<ui::RectTransform>();
    if (!rect) continue;
    // Compares the container's x with the x that belongs to this child. For width 1000 and a child
    // at 700 that is 500 - 700 = -200, so a container at -150 is 50 away.
    float d = std::fabs(container->anchoredPosition().x - (width * 0.5f - rect->anchoredPosition().x));
    if (d < best) {
      best = d;
      index = child->GetSiblingIndex();
    }
  }
  return index;
}

void ScrollRectSnap::OnEndDrag(ui::PointerEventData&) {
  int index = NearestChild();
  if (index != -1) OnScrollRectEnded.Invoke(index);
}

// ---- PageIndicator ----

int PageIndicator::ActiveChildCount(const Transform& t) {
  int n = 0;
  for (Transform* child : t.children()) n += child->gameObject().activeSelf() ? 1 : 0;
  return n;
}

void PageIndicator::Update() {
  if (!pageContainer) return;
  int active = ActiveChildCount(pageContainer->transform());
  // pageCount holds the count from the last rebuild, so the dots are made again only when pages
  // are shown or hidden.
  if (active == pageCount) return;
  pageCount = active;
  SpawnIndicators();
}

void PageIndicator::SpawnIndicators() {
  indicators.clear();
  if (container)
    for (Transform* child : container->transform().children()) Destroy(&child->gameObject());
  int made = 0;
  for (int i = 0; i < pageCount && container && indicatorPrefab; ++i) {
    GameObject* dot = Instantiate(*indicatorPrefab, &container->transform());
    indicators.emplace_back(dot->GetComponent<ui::Image>());
    ++made;
  }
  // Only dots really made are counted. Without a container or prefab this is 0, so Update sees a
  // difference while pages are active and tries again next frame.
  pageCount = made;
  // Going from 5 pages to 3 while on page 4 selects page 2. With no pages it becomes -1, which
  // hides both buttons.
  if (currentPage >= pageCount) currentPage = pageCount - 1;
  OnPageChanged(currentPage);
}

void PageIndicator::OnPageChanged(int page) {
  if (prevButton) prevButton->SetActive(page > 0);
  if (nextButton) nextButton->SetActive(page < pageCount - 1);
  currentPage = page;
  for (int i = 0; i < static_cast<int>(indicators.size()); ++i)
    if (indicators[i]) indicators[i]->SetColor(i == page ? onState : offState);
}

// ---- DynamicEnabler ----

void DynamicEnabler::SetObjects(const std::vector<Ref<GameObject>>* list) {
  // A given list wins over the children; with no list and useChildren off, the present objects are
  // kept.
  if (list) {
    managedObjects = *list;
  } else if (useChildren) {
    managedObjects.clear();
    for (Transform* child : transform().children()) managedObjects.emplace_back(&child->gameObject());
  }
  // Runs the enable step again so that new objects are switched on without hiding and showing this
  // one.
  if (syncOnSettingObjects && gameObject().activeInHierarchy()) OnEnable();
}

void DynamicEnabler::OnEnable() {
  if (!enableObjectsOnEnable) return;
  if (enableSequentially) {
    StartRoutine(EnableRoutine());
    return;
  }
  for (auto& o : managedObjects) {
    if (!o) continue;
    o->SetActive(true);
    if (auto* toggle = o->GetComponent<ui::Toggle>()) toggle->SetIsOn(false);
  }
}

Routine DynamicEnabler::EnableRoutine() {
  objectsLoaded = false;
  // The routine works on a copy because SetObjects may replace the list while it waits between
  // frames.
  std::vector<Ref<GameObject>> objects = managedObjects;
  for (size_t i = 0; i < objects.size(); ++i) {
    // The first object appears at once and each later one a frame after the last, so 5 objects
    // take 4 waits.
    if (i > 0) co_await WaitForEndOfFrame{};
    if (objects[i]) objects[i]->SetActive(true);
  }
  objectsLoaded = true;
  // With this option only the first run is spread over frames; later enables switch everything at
  // once.
  if (enableSequentiallyOnce) enableSequentially = false;
}

void DynamicEnabler::OnDisable() {
  if (!disableObjectsOnDisable) return;
  // Only a component switched off on a shown object can keep a routine; an object being
  // hidden stops its routines, so there the objects go all at once.
  if (disableSequentially && gameObject().activeInHierarchy()) {
    StartRoutine(DisableRoutine());
    return;
  }
  for (auto& o : managedObjects)
    if (o) o->SetActive(false);
}

Routine DynamicEnabler::DisableRoutine() {
  // A copy again, for the same reason as in EnableRoutine.
  std::vector<Ref<GameObject>> objects = managedObjects;
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i > 0) co_await WaitForEndOfFrame{};
    if (objects[i]) objects[i]->SetActive(false);
  }
}

// ---- InfiniteScroll ----

void InfiniteScroll::Start() {
  count = panelTr ? panelTr->transform().childCount() - 1 : -1;
  size = WrapSize;
}

void InfiniteScroll::Movement() {
  if (!panelTr || !leftCursor || !rightCursor || panelTr->transform().childCount() == 0) return;
  Transform& row = panelTr->transform();
  Transform* firstChild = row.GetChild(0);
  Transform* lastChild = row.GetChild(row.childCount() - 1);
  Vector2 p = panelTr->anchoredPosition();
  // Once the first child is to the right of the left cursor, the last one is moved to the front.
  // Shifting the panel left by size makes up for the added slot, so in a row laid out from its
  // left end the children in view stay put if size equals one child's width plus spacing. The
  // other branch mirrors this, and one call moves at most one child.
  if (firstChild->position().x > leftCursor->transform().position().x) {
    panelTr->SetAnchoredPosition({p.x - size, p.y});
    lastChild->SetAsFirstSibling();
  } else if (lastChild->position().x < rightCursor->transform().position().x) {
    firstChild->SetAsLastSibling();
    panelTr->SetAnchoredPosition({p.x + size, p.y});
  }
}

Vector2 ScrollRectExtensions::GetContentPositionToBringChildIntoView(ui::ScrollRect& scrollRect,
                                                                     ui::RectTransform& child) {
  // The layout is brought up to date first, because the positions read below depend on it.
  if (auto* rect = scrollRect.GetComponent<ui::RectTransform>())
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  Vector3 viewport = scrollRect.viewport() ? scrollRect.viewport()->transform().localPosition() : Vector3();
  Vector3 c = child.transform().localPosition();
  // The content has to move opposite to the child's place: a viewport at (10, 0) and a child at
  // (300, -50) give (-310, 50).
  return {0 - (viewport.x + c.x), 0 - (viewport.y + c.y)};
}

}  // namespace slamvik
