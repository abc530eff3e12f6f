// Scroll views (clamping, inertia, normalised positions, value changes) and the paged
// horizontal snap scroller.
#include <gtest/gtest.h>

#include "engine/ui/horizontal_scroll_snap.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Builds scroll views on a 1920x1080 canvas and drives them with injected pointer drags and
// stepped frames, then reads the content's anchored position. ScrollTest supplies a plain row.
// SnapTest builds on it with a paged view whose page changes are recorded in a shared vector.
// Content moves to negative x as the view scrolls right, so far ends and later pages are checked
// as negative offsets.
class ScrollTest : public CanvasTest {
 protected:
  // A horizontal view 400 wide over content 1200 wide, left edges together.
  ScrollRect& Row() {
    auto& view = Box("View", *canvas, {0, 0}, {400, 200});
    view.gameObject().AddComponent<Image>();
    auto* s = view.gameObject().AddComponent<ScrollRect>();
    s->SetVertical(false);
    auto& content = Box("Content", view, {0, 0}, {1200, 0});
    // Anchored to the view's left edge and stretched over its height, so a size of {1200, 0} means
    // 1200 wide and as tall as the view.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    s->SetContent(&content);
    return *s;
  }
};

TEST_F(ScrollTest, ClampedViewStopsAtTheEndsAndReportsItsPosition) {
  ScrollRect& s = Row();
  s.SetMovementType(ScrollRect::MovementType::Clamped);
  s.SetInertia(false);
  std::vector<Vector2> changes;
  s.onValueChanged.AddListener([&changes](Vector2 p) { changes.push_back(p); });
  Step();
  EXPECT_NEAR(s.horizontalNormalizedPosition(), 0, 1e-4f);
  DragPointer(Centre, Centre + Vector2(300, 0));
  EXPECT_NEAR(s.content()->anchoredPosition().x, 0, 1e-3f) << "cannot pull the start into view";
  DragPointer(Centre + Vector2(150, 0), Centre + Vector2(-150, 0));
  // The drag covers 300 in ten moves of 30, and the content follows nine of them: 9 * 30 = 270.
  // The move that starts the drag is not applied.
  EXPECT_NEAR(s.content()->anchoredPosition().x, -270, 1e-3f);
  // The scrollable range is content minus view, 1200 - 400 = 800, and the position is the share of
  // it already scrolled.
  EXPECT_NEAR(s.horizontalNormalizedPosition(), 270.0f / 800.0f, 1e-4f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().x, 270.0f / 800.0f, 1e-4f);
  // Two moves of 190 each, the first again spent on starting the drag, so three drags ask for 570.
  // From -270 that would be -840, past the limit of -800.
  for (int i = 0; i < 3; ++i) DragPointer(Centre + Vector2(190, 0), Centre + Vector2(-190, 0), 2);
  EXPECT_NEAR(s.content()->anchoredPosition().x, -800, 1e-3f) << "stops at the far end";
  s.SetHorizontalNormalizedPosition(0.5f);
  EXPECT_NEAR(s.content()->anchoredPosition().x, -400, 1e-3f);
}

TEST_F(ScrollTest, InertiaCoastsAfterAFlickAndDiesAway) {
  ScrollRect& s = Row();
  // Without limits nothing pulls the content back, so movement after the release can come from
  // inertia alone.
  s.SetMovementType(ScrollRect::MovementType::Unrestricted);
  Step();
  DragPointer(Centre + Vector2(150, 0), Centre + Vector2(-150, 0), 5);
  const float released = s.content()->anchoredPosition().x;
  EXPECT_LT(s.velocity().x, -1000) << "about 60 units a frame";
  Step(10);
  const float coasted = s.content()->anchoredPosition().x;
  EXPECT_LT(coasted, released - 100);
  StepSeconds(5);
  // Exact equality: the velocity has to end at zero, not merely shrink towards it, or the content
  // would creep on for ever.
  EXPECT_EQ(s.velocity(), Vector2::zero());
  const float rest = s.content()->anchoredPosition().x;
  Step(5);
  EXPECT_EQ(s.content()->anchoredPosition().x, rest);
  s.SetInertia(false);
  DragPointer(Centre + Vector2(150, 0), Centre + Vector2(-150, 0), 5);
  const float stopped = s.content()->anchoredPosition().x;
  Step(10);
  EXPECT_EQ(s.content()->anchoredPosition().x, stopped) << "no inertia: it stops where let go";
}

class SnapTest : public ScrollTest {
 protected:
  HorizontalScrollSnap& Pages(int count) {
    auto& view = Box("Pages", *canvas, {0, 0}, {600, 300});
    view.gameObject().AddComponent<Image>();
    auto* s = view.gameObject().AddComponent<ScrollRect>();
    s->SetVertical(false);
    // Content and page sizes are arbitrary here; the snap scroller has to replace them with sizes
    // taken from the view.
    auto& content = Box("Content", view, {0, 0}, {10, 10});
    s->SetContent(&content);
    for (int i = 0; i < count; ++i) Panel("Page " + std::to_string(i), content, {0, 0}, {50, 50}, Color::grey());
    auto* snap = view.gameObject().AddComponent<HorizontalScrollSnap>();
    snap->onPageChanged.AddListener([this](int p) { pages.push_back(p); });
    return *snap;
  }
  std::vector<int> pages;
};

TEST_F(SnapTest, PagesLieSideBySideAndADragSettlesOnOne) {
  HorizontalScrollSnap& snap = Pages(4);
  EXPECT_FALSE(snap.initialised());
  // Layout happens in the first frame, so a test has to step once before it relies on the pages.
  Step();
  ASSERT_TRUE(snap.initialised());
  ScrollRect& s = *snap.scrollRect();
  EXPECT_EQ(snap.pageCount(), 4);
  EXPECT_NEAR(s.content()->rect().width, 2400, 1e-3f);
  Vector3 page1[4];
  s.content()->transform().GetChild(1)->gameObject().GetComponent<RectTransform>()->GetWorldCorners(page1);
  // The view is 600 wide around x = 960, so its right edge, where page 1 begins, is at 1260.
  EXPECT_NEAR(page1[0].x, 960 + 300, 1e-3f) << "page 1 waits just right of the view";

  // A slow drag of less than half a page settles back.
  DragPointer(Centre, Centre + Vector2(-200, 0), 40);
  StepSeconds(1.5f);
  EXPECT_EQ(snap.currentPage(), 0);
  EXPECT_NEAR(s.content()->anchoredPosition().x, 0, 1e-3f);
  // Settling back on the same page must not be reported as a page change.
  EXPECT_TRUE(pages.empty());
  // More than half a page goes on, to one page only.
  DragPointer(Centre + Vector2(250, 0), Centre + Vector2(-250, 0), 40);
  StepSeconds(1.5f);
  EXPECT_EQ(snap.currentPage(), 1);
  EXPECT_NEAR(s.content()->anchoredPosition().x, -600, 1e-3f);
  // A quick short flick goes to the next page too.
  DragPointer(Centre, Centre + Vector2(-120, 0), 3);
  StepSeconds(1.5f);
  EXPECT_EQ(snap.currentPage(), 2);
  // 120 units is only a fifth of a page, so here speed decides and not distance.
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
  // Back and forth from code; past the last page stops at it.
  snap.GoToPage(9);
  StepSeconds(1.5f);
  // Index 9 is limited to the last page, 3, which lies at -3 * 600 = -1800.
  EXPECT_EQ(snap.currentPage(), 3);
  EXPECT_NEAR(s.content()->anchoredPosition().x, -1800, 1e-3f);
  snap.GoToPage(0, true);
  // With true the jump is immediate: no frame is stepped before this check, yet the listener is
  // still told.
  EXPECT_NEAR(s.content()->anchoredPosition().x, 0, 1e-3f);
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(SnapTest, HorizontalSwitchStopsDragsButNotGoToPage) {
  HorizontalScrollSnap& snap = Pages(3);
  Step();
  snap.scrollRect()->SetHorizontal(false);
  // The same drag turns a page when horizontal scrolling is on.
  DragPointer(Centre + Vector2(250, 0), Centre + Vector2(-250, 0), 40);
  StepSeconds(1);
  EXPECT_EQ(snap.currentPage(), 0);
  snap.GoToPage(2);
  StepSeconds(1.5f);
  EXPECT_EQ(snap.currentPage(), 2);
  EXPECT_NEAR(snap.scrollRect()->content()->anchoredPosition().x, -1200, 1e-3f);
}

TEST_F(SnapTest, RemovingAndAddingPagesLaysThemOutAgain) {
  HorizontalScrollSnap& snap = Pages(3);
  Step();
  snap.GoToPage(2, true);
  // The pages come back detached from the content, so the caller has to destroy them or place them
  // elsewhere.
  std::vector<GameObject*> removed = snap.RemoveAllPages();
  ASSERT_EQ(removed.size(), 3u);
  for (GameObject* g : removed) {
    EXPECT_EQ(g->transform().parent(), nullptr);
    Destroy(g);
  }
  EXPECT_EQ(snap.pageCount(), 0);
  // The index falls back from 2 to 0, so 0 is also the answer when there are no pages.
  EXPECT_EQ(snap.currentPage(), 0);
  Step();
  for (int i = 0; i < 2; ++i) snap.AddPage(Panel("New", *canvas, {0, 0}, {1, 1}).gameObject());
  EXPECT_EQ(snap.pageCount(), 2);
  // AddPage lays out at once, 2 * 600, without waiting for a frame.
  EXPECT_NEAR(snap.scrollRect()->content()->rect().width, 1200, 1e-3f);
  snap.GoToPage(1);
  StepSeconds(1.5f);
  EXPECT_NEAR(snap.scrollRect()->content()->anchoredPosition().x, -600, 1e-3f);
}

}  // namespace
}  // namespace slamvik::testing
