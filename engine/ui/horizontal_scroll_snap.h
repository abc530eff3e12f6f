#pragma once
// A horizontal scroll view of pages that settles on one page at a time. It sits on the
// object of its scroll view (`scrollRect`); the active children of the scroll view's
// content are the pages, laid out side by side, each the viewport's size, page 0 at the
// left.
//
// After a drag it glides to the page nearest the view, but never more than one page from
// where the drag began; a quick flick (release speed above `swipeVelocity` canvas units per
// second) goes to the next page in its direction even when the nearest is still the one it
// started on. GoToPage glides there too (or jumps). Whenever the page it settles towards
// changes, `onPageChanged` is raised with the new index. Switching the scroll view's
// horizontal scrolling off stops drags but not GoToPage.
//
// It lays its pages out when it starts (then it is initialised) and when asked to
// (UpdateLayout, after pages are added or removed).

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class HorizontalScrollSnap final : public Component {
 public:
  // After the scroll view's own LateUpdate.
  static constexpr int ExecutionOrder = 10;

  UiEvent<int> onPageChanged;

  ScrollRect* scrollRect() const;
  bool initialised() const { return initialised_; }
  // Lays the pages out and settles on the current (or starting) page, once; later calls
  // do nothing.
  void Initialise();
  // Lays out the pages again (sizes, positions, content width) and keeps the current page,
  // or the last one when fewer remain.
  void UpdateLayout();
  // Glides (or, with `immediate`, jumps) to a page; clamped to the pages there are.
  void GoToPage(int page, bool immediate = false);
  void NextPage() { GoToPage(currentPage_ + 1); }
  void PreviousPage() { GoToPage(currentPage_ - 1); }
  // Makes an object the last page.
  void AddPage(GameObject& page);
  // Takes every page out of the content (the objects are detached, not destroyed) and
  // returns them; the current page becomes 0.
  std::vector<GameObject*> RemoveAllPages();

  int currentPage() const { return currentPage_; }
  int pageCount() const;
  int startingPage() const { return startingPage_; }
  void SetStartingPage(int page) { startingPage_ = std::max(0, page); }
  // Fraction of the remaining distance covered per second while gliding.
  float transitionSpeed() const { return transitionSpeed_; }
  void SetTransitionSpeed(float s) { transitionSpeed_ = std::max(0.1f, s); }
  float swipeVelocity() const { return swipeVelocity_; }
  void SetSwipeVelocity(float v) { swipeVelocity_ = std::max(0.0f, v); }
  bool isMoving() const { return lerping_; }

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<RectTransform*> Pages() const;
  float PageWidth() const;
  float TargetX(int page) const;
  int NearestPage() const;
  void SetPage(int page);

  bool initialised_ = false;
  int currentPage_ = 0;
  int startingPage_ = 0;
  int dragStartPage_ = 0;
  bool wasDragging_ = false;
  bool lerping_ = false;
  float transitionSpeed_ = 8;
  float swipeVelocity_ = 400;
};

}  // namespace engine::ui
