/*
 * Lays pages side by side in a scroll view's content and moves that content so that one page fills
 * the view. UpdateLayout sets sizes and positions, and GoToPage or the end of a drag picks the
 * page. LateUpdate then glides the content towards TargetX of currentPage_ while lerping_ is set.
 * It does nothing until Initialise has run.
 */
#include "engine/ui/horizontal_scroll_snap.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine::ui {

ScrollRect* HorizontalScrollSnap::scrollRect() const { return GetComponent<ScrollRect>(); }

// The page list is rebuilt from the content's children on each call, so indices shift when a child
// is switched off or removed.
std::vector<RectTransform*> HorizontalScrollSnap::Pages() const {
  std::vector<RectTransform*> pages;
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->content() : nullptr;
  if (!content) return pages;
  for (Transform* child : content->transform().children()) {
    if (!child->gameObject().activeSelf() || child->gameObject().isBeingDestroyed()) continue;
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) pages.push_back(rt);
  }
  return pages;
}

int HorizontalScrollSnap::pageCount() const { return static_cast<int>(Pages().size()); }

float HorizontalScrollSnap::PageWidth() const {
  ScrollRect* sr = scrollRect();
  RectTransform* view =
      sr && sr->viewport() ? sr->viewport() : &RectTransform::Of(const_cast<GameObject&>(gameObject()));
  return view->size().x;
}

// The content moves left to show later pages: with pages 300 wide, page 2 sits at -600.
float HorizontalScrollSnap::TargetX(int page) const { return -static_cast<float>(page) * PageWidth(); }

int HorizontalScrollSnap::NearestPage() const {
  ScrollRect* sr = scrollRect();
  const int n = pageCount();
  const float w = PageWidth();
  if (!sr || !sr->content() || n == 0 || w <= 0) return 0;
  // With pages 300 wide, content at -460 gives 1.53 and so page 2. The clamp covers content pulled
  // past either end.
  const int page = static_cast<int>(std::lround(-sr->content()->anchoredPosition().x / w));
  return std::clamp(page, 0, n - 1);
}

void HorizontalScrollSnap::SetPage(int page) {
  if (page == currentPage_) return;
  // Stored before the event is raised, so listeners already read the new page.
  currentPage_ = page;
  onPageChanged.Invoke(page);
}

void HorizontalScrollSnap::Initialise() {
  if (initialised_) return;
  currentPage_ = startingPage_;
  UpdateLayout();
  initialised_ = true;
}

void HorizontalScrollSnap::UpdateLayout() {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->content() : nullptr;
  if (!content) return;
  RectTransform* view = sr->viewport() ? sr->viewport() : &RectTransform::Of(gameObject());
  const Vector2 size = view->size();
  const auto pages = Pages();
  // Anchored and pivoted at the view's left edge, the content's x is simply its scroll offset,
  // which TargetX and NearestPage rely on. Its height stretches with the view.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({size.x * static_cast<float>(pages.size()), 0});
  for (size_t i = 0; i < pages.size(); ++i) {
    RectTransform& p = *pages[i];
    p.SetAnchors({0, 0.5f}, {0, 0.5f});
    p.SetPivot({0.5f, 0.5f});
    p.SetSizeDelta(size);
    // Pages are placed by their centres: with a width of 300, page 0 lies at 150 and page 1 at
    // 450.
    p.SetAnchoredPosition({size.x * (static_cast<float>(i) + 0.5f), 0});
  }
  // Keeps the index valid when pages have gone: page 5 becomes 2 when three remain.
  currentPage_ = pages.empty() ? 0 : std::clamp(currentPage_, 0, static_cast<int>(pages.size()) - 1);
  sr->StopMovement();
  content->SetAnchoredPosition({TargetX(currentPage_), 0});
  lerping_ = false;
}

void HorizontalScrollSnap::GoToPage(int page, bool immediate) {
  ScrollRect* sr = scrollRect();
  const int n = pageCount();
  if (!sr || !sr->content() || n == 0) return;
  SetPage(std::clamp(page, 0, n - 1));
  sr->StopMovement();
  if (immediate) {
    RectTransform* content = sr->content();
    content->SetAnchoredPosition({TargetX(currentPage_), content->anchoredPosition().y});
    lerping_ = false;
  } else {
    lerping_ = true;
  }
}

void HorizontalScrollSnap::AddPage(GameObject& page) {
  ScrollRect* sr = scrollRect();
  if (!sr || !sr->content()) return;
  // Pages passes over children without a RectTransform, so this comes before the layout.
  RectTransform::Of(page);
  page.transform().SetParent(&sr->content()->transform(), false);
  UpdateLayout();
}

std::vector<GameObject*> HorizontalScrollSnap::RemoveAllPages() {
  std::vector<GameObject*> removed;
  // All pages are gathered before the first is detached, because detaching changes the child list
  // Pages walks. Inactive children are not pages and stay in the content.
  for (RectTransform* p : Pages()) removed.push_back(&p->gameObject());
  for (GameObject* g : removed) g->transform().SetParent(nullptr, false);
  currentPage_ = 0;
  UpdateLayout();
  return removed;
}

void HorizontalScrollSnap::Start() { Initialise(); }

void HorizontalScrollSnap::LateUpdate() {
  ScrollRect* sr = scrollRect();
  RectTransform* content = sr ? sr->content() : nullptr;
  if (!content || !initialised_) return;
  const bool dragging = sr->isDragging();
  if (dragging && !wasDragging_) {
    dragStartPage_ = currentPage_;
    lerping_ = false;
  }
  // The drag has just ended. The release speed is read before StopMovement is called.
  if (!dragging && wasDragging_) {
    const int n = pageCount();
    int target = NearestPage();
    const float vx = sr->velocity().x;
    // A flick counts when the nearest page is still the starting one. Negative speed means the
    // content runs left, towards the next page.
    if (target == dragStartPage_ && std::fabs(vx) > swipeVelocity_) target += vx < 0 ? 1 : -1;
    target = std::clamp(target, dragStartPage_ - 1, dragStartPage_ + 1);
    if (n > 0) SetPage(std::clamp(target, 0, n - 1));
    sr->StopMovement();
    lerping_ = n > 0;
  }
  wasDragging_ = dragging;
  if (!lerping_ || dragging) return;
  const Vector2 at = content->anchoredPosition();
  const float target = TargetX(currentPage_);
  // Covers a share of the remaining distance, so the glide slows as it nears: at speed 8 and a
  // 0.016 second frame, 300 units left gives a step of 38.4. The clamp keeps a long frame from
  // overshooting.
  float x = at.x + (target - at.x) * Mathf::Clamp01(Time::unscaledDeltaTime() * transitionSpeed_);
  // The shrinking steps would hardly ever land exactly, so the last half unit is jumped.
  if (std::fabs(target - x) < 0.5f) {
    x = target;
    lerping_ = false;
  }
  content->SetAnchoredPosition({x, at.y});
  sr->StopMovement();
}

}  // namespace engine::ui
