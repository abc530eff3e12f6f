// Scroll views and paging: nearest points, the carousels' snap thresholds and focus reports,
// the fast swipe, page dots, sequential enabling, the endless row and the centre reporter.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle.h"
#include "src/shell/ui/carousels.h"
#include "src/shell/ui/paging.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

TEST(FindNearestTest, NearestFirstOnTiesAndZeroWhenEmpty) {
  struct Case {
    float f;
    std::vector<float> points;
    int index;
  } cases[] = {
      {0.25f, {0, 0.5f, 1}, 0}, {0.75f, {0, 0.5f, 1}, 1}, {0.9f, {0, 0.5f, 1}, 2}, {-3, {0, 0.5f, 1}, 0}, {0.4f, {}, 0},
      {0.6f, {0.5f}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SnappingCarousel::FindNearest(c.f, c.points), c.index) << c.f;
}

// A carousel whose items are the content's children; it counts what it is told.
class TestCarousel : public MinimalScrollViewController {
 public:
  void AssignContent() override {
    if (!scrollRect || !scrollRect->content()) return;
    for (Transform* child : scrollRect->content()->transform().children())
      ListObjects.emplace_back(&child->gameObject());
  }
  void onFocusChanged(int index) override { focus.push_back(index); }
  void onItemSelected() override { ++selected; }
  std::vector<int> focus;
  int selected = 0;
};

// The same recorder on the other base class, so that the two ways of reporting focus can be
// compared on equal geometry. AssignContent needs the scroll rect and its content, which
// MakeCarousel sets before the component wakes.
class TestRichCarousel : public ScrollViewController {
 public:
  void AssignContent() override {
    for (Transform* child : scrollRect->content()->transform().children())
      ListObjects.emplace_back(&child->gameObject());
  }
  void onFocusChanged(int index) override { focus.push_back(index); }
  void onItemSelected() override {}
  std::vector<int> focus;
};

class CarouselTest : public CanvasTest {
 protected:
  // Five items 375 apart on content 1500 wide in a view 400 wide.
  template <class T>
  T& MakeCarousel(int items = 5, bool vertical = false) {
    auto& view = Box("View", *canvas, {0, 0}, {400, 400});
    view.gameObject().AddComponent<ui::Image>();
    // Kept inactive while it is built, so the carousel added below wakes only when the items exist
    // and its scroll rect, width and offset are set.
    view.gameObject().SetActive(false);
    auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll->SetVertical(vertical);
    auto& content = Box("Content", view, {0, 0}, {1500, 1500});
    content.SetAnchors({0, 0}, {0, 0});
    content.SetPivot({0, 0});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    for (int i = 0; i < items; ++i) {
      auto& item = Box("Item", content, {0, 0}, {100, 100});
      item.SetAnchors({0, 0}, {0, 0});
      item.SetAnchoredPosition({i * 375.0f, 0});
    }
    T* c = view.gameObject().AddComponent<T>();
    c->scrollRect = scroll;
    // The points are fractions of this width: item 1, at 375, gives 375 / 1500 = 0.25.
    c->ContentWidth = 1500;
    c->startoffset = 0;
    view.gameObject().SetActive(true);
    Step();
    return *c;
  }
};

TEST_F(CarouselTest, PointsComeFromTheItemsAndASlowViewLerpsOntoTheNearest) {
  auto& c = MakeCarousel<TestCarousel>();
  ASSERT_EQ(c.points.size(), 5u);
  EXPECT_FLOAT_EQ(c.points[1], 0.25f);
  EXPECT_TRUE(c.scrollRect->inertia());
  // 0.3 is 0.05 from the point 0.25 and 0.2 from 0.5, so the view must come to rest at 0.25.
  c.scrollRect->SetHorizontalNormalizedPosition(0.3f);
  c.scrollRect->StopMovement();
  Step(60);
  EXPECT_NEAR(c.scrollRect->horizontalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(CarouselTest, SnapThresholdsOfTheVelocity) {
  auto& c = MakeCarousel<TestCarousel>();
  // At 600 the distance decides: 0.254 is 0.004 from the point 0.25 and stops, while 0.26 is 0.01
  // away and runs on. At 100 the distance no longer matters: 0.4 is 0.1 from its nearest point,
  // 0.5, and still snaps.
  struct Case {
    float speed, position;
    bool stops, lerps;
  } cases[] = {
      {700, 0.26f, false, false},  // coasting: the inertia runs on
      {600, 0.254f, true, false},  // within 0.005 of a point: stops, lerps next frame
      {600, 0.26f, false, false},  // not near enough
      {100, 0.4f, true, true},     // slow: snaps at once
  };
  for (const Case& c2 : cases) {
    // The cases share one carousel, so a lerp begun by an earlier case has to be cleared. Update
    // is called directly, not through Step, so that a single decision is seen and the scroll
    // rect's own frame cannot change the velocity before it is read.
    c.LerpH = false;
    c.scrollRect->SetHorizontalNormalizedPosition(c2.position);
    c.scrollRect->SetVelocity({c2.speed, 0});
    c.Update();
    EXPECT_EQ(c.scrollRect->velocity().magnitude() == 0, c2.stops) << c2.speed << " " << c2.position;
    EXPECT_EQ(c.LerpH, c2.lerps) << c2.speed << " " << c2.position;
  }
  // The speed of 50 is below the 100 that snapped above, so only the drag can hold the lerp back.
  c.OnDrag();
  c.scrollRect->SetVelocity({50, 0});
  c.Update();
  EXPECT_FALSE(c.LerpH) << "nothing while dragging";
}

TEST_F(CarouselTest, AVerticalCarouselSnapsBothAxesToTheHorizontalPoints) {
  auto& c = MakeCarousel<TestCarousel>(5, true);
  c.scrollRect->SetNormalizedPosition({0.3f, 0.7f});
  c.scrollRect->StopMovement();
  c.Update();
  EXPECT_TRUE(c.LerpH);
  EXPECT_TRUE(c.LerpV);
  EXPECT_FLOAT_EQ(c.targetH, 0.25f);
  // The expected target is found from the position read back, so the check does not rely on the
  // scroll rect holding exactly 0.7, whose nearest point is 0.75.
  float v = c.scrollRect->verticalNormalizedPosition();
  EXPECT_FLOAT_EQ(c.targetV, c.points[SnappingCarousel::FindNearest(v, c.points)]) << "the horizontal points";
}

// FindNearest answers 0 for an empty list, so the carousel has to notice that there are no points
// before it indexes them, and must leave the lerp off.
TEST_F(CarouselTest, ACarouselWithoutItemsSnapsNothing) {
  auto& c = MakeCarousel<TestCarousel>(0);
  EXPECT_TRUE(c.points.empty());
  c.scrollRect->SetHorizontalNormalizedPosition(0.3f);
  Step(10);
  EXPECT_FALSE(c.LerpH);
}

TEST_F(CarouselTest, ItemsScaleByDistanceAndFocusIsReportedPerStepOrPerChange) {
  auto& minimal = MakeCarousel<TestCarousel>();
  auto& rich = MakeCarousel<TestRichCarousel>();
  // These frames let both carousels make their first reports, which are then dropped, so the
  // counts below cover only a view at rest.
  Step(3);
  minimal.focus.clear();
  rich.focus.clear();
  Step(30);  // about 25 physics steps
  EXPECT_GT(minimal.focus.size(), 20u) << "every physics step";
  EXPECT_TRUE(rich.focus.empty()) << "only on a change (the first was reported before)";
  rich.scrollRect->SetHorizontalNormalizedPosition(0.5f);
  Step(3);
  EXPECT_EQ(rich.focus, std::vector<int>{2});
  float far = minimal.ListObjects[4]->transform().localScale().x;
  EXPECT_FLOAT_EQ(far, 300 - 100) << "two units away and beyond: LargeScale - ScaleMultiplyer";
  EXPECT_EQ(minimal.ItemNumber, nullptr);
}

class CustomScrollSnapTest : public CanvasTest {
 protected:
  // Three pages one unit apart, the content at page 0.
  CustomScrollSnap& MakeSnap() {
    auto& content = Box("Pages", *canvas, {0, 0}, {0, 0});
    auto* go = GameObject::Create("Snap");
    snap = go->AddComponent<CustomScrollSnap>();
    snap->rectTransform = &content;
    snap->pages = 3;
    snap->itemSize = 1;
    // Page i is shown when the content stands at x = -i, because the content moves left to bring
    // in later pages. With an item size of 1 the distance moved is the page number.
    for (int i = 0; i < 3; ++i) snap->pageElements.emplace_back(&Box("Anchor", *canvas, {-1.0f * i, 0}, {1, 1}));
    snap->OnPageChanged = [this](int p) { reported.push_back(p); };
    return *snap;
  }
  // Drags from x = 500 to 500 - dx, so a positive dx is a swipe to the left, towards later pages.
  // The frames stepped between the two calls are the swipe's duration. MakeSnap has to run first,
  // as snap is null until then.
  void Swipe(float dx, int frames) {
    ui::PointerEventData data;
    data.position = {500, 300};
    snap->OnBeginDrag(data);
    Step(frames);
    data.position = {500 - dx, 300};
    snap->OnEndDrag(data);
  }
  CustomScrollSnap* snap = nullptr;
  std::vector<int> reported;
};

TEST_F(CustomScrollSnapTest, FastSwipesWithinTenFramesMoveWholeScreens) {
  struct Case {
    int frames, visible;
    float dx;
    int page;
  } cases[] = {
      {10, 1, 150, 1},  // fast: one screen on
      {10, 5, 150, 2},  // never past the last page
      {11, 1, 150, 0},  // slow: the page under the content
      {10, 1, 90, 0},   // too short for a swipe
  };
  // From page 0 a fast swipe adds the number of visible items: 0 + 1 = 1, while 0 + 5 is held at
  // 2, the last of three pages. One frame more, or 90 in place of 150, and the content settles on
  // page 0 again.
  for (const Case& c : cases) {
    MakeSnap();
    snap->itemsVisibleAtOnce = c.visible;
    reported.clear();
    Swipe(c.dx, c.frames);
    EXPECT_TRUE(snap->lerp);
    // CurrentPage follows the content's position, so the lerp has to finish before the page is
    // read.
    StepSeconds(3);
    EXPECT_FALSE(snap->lerp);
    EXPECT_EQ(snap->CurrentPage(), c.page) << c.frames << " frames, " << c.dx;
    Destroy(&snap->gameObject());
    Step();
  }
}

TEST_F(CustomScrollSnapTest, ButtonsStopAtTheEndsAndTheCurrentPageStaysInRange) {
  MakeSnap();
  auto* next = GameObject::Create("Next")->AddComponent<ui::Button>();
  snap->nextButton = next;
  snap->NextScreen();
  StepSeconds(3);
  snap->NextScreen();
  StepSeconds(3);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_FALSE(next->interactable());
  reported.clear();
  snap->NextScreen();
  EXPECT_TRUE(reported.empty()) << "a press on the last page does nothing";
  // At x = -5 with an item size of 1 the plain quotient is 5, past the last page.
  snap->rectTransform->transform().SetLocalPosition({-5, 0, 0});
  EXPECT_EQ(snap->CurrentPage(), 2) << "stops at the last page, not one past it";
  snap->itemSize = 0;
  EXPECT_EQ(snap->CurrentPage(), 0) << "no item size: page 0";
}

class PagingTest : public CanvasTest {};

TEST_F(PagingTest, PageIndicatorRebuildsItsDotsAndClampsThePage) {
  auto* pages = GameObject::Create("Pages");
  for (int i = 0; i < 4; ++i) GameObject::Create("Page", &pages->transform())->SetActive(i < 3);
  auto* go = GameObject::Create("Dots");
  auto* dots = go->AddComponent<PageIndicator>();
  dots->pageContainer = pages;
  dots->container = &Box("DotRow", *canvas, {0, 0}, {200, 20}).gameObject();
  dots->indicatorPrefab = std::make_shared<Template>("Dot", [](GameObject& root) { root.AddComponent<ui::Image>(); });
  dots->prevButton = GameObject::Create("Prev");
  dots->nextButton = GameObject::Create("Next");
  // Out of range on purpose. Only active pages count and the fourth is switched off, so the
  // highest index is 2 and the frames bring 5 down to it.
  dots->currentPage = 5;
  Step(2);
  EXPECT_EQ(dots->pageCount, 3);
  EXPECT_EQ(dots->indicators.size(), 3u);
  EXPECT_EQ(dots->currentPage, 2) << "the last";
  EXPECT_FALSE(dots->nextButton->activeSelf());
  EXPECT_TRUE(dots->prevButton->activeSelf());
  EXPECT_EQ(dots->indicators[2]->color(), dots->onState);
  EXPECT_EQ(dots->indicators[0]->color(), dots->offState);
  for (Transform* page : pages->transform().children()) page->gameObject().SetActive(false);
  Step(2);
  EXPECT_EQ(dots->pageCount, 0);
  EXPECT_FALSE(dots->nextButton->activeSelf());
  EXPECT_FALSE(dots->prevButton->activeSelf()) << "no pages: both hidden";
}

TEST_F(PagingTest, DynamicEnablerSpreadsOnlyTheFirstEnabling) {
  auto* go = GameObject::Create("Cards");
  go->SetActive(false);
  for (int i = 0; i < 4; ++i) {
    auto* card = GameObject::Create("Card", &go->transform());
    card->AddComponent<ui::Toggle>()->SetIsOn(true);
    card->SetActive(false);
  }
  auto* enabler = go->AddComponent<DynamicEnabler>();
  enabler->SetObjects();
  EXPECT_EQ(enabler->managedObjects.size(), 4u);
  go->SetActive(true);
  // Counts each card's own flag, not whether it can be seen, so the zero after the container is
  // hidden shows that the cards themselves were switched off.
  auto shown = [&] {
    int n = 0;
    for (auto& o : enabler->managedObjects) n += o->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 1) << "the first at once";
  EXPECT_FALSE(enabler->objectsLoaded);
  Step();
  EXPECT_EQ(shown(), 2);
  // At one card a frame, two frames bring 2 to 4; the third leaves time for the loaded flag.
  Step(3);
  EXPECT_EQ(shown(), 4);
  EXPECT_TRUE(enabler->objectsLoaded);
  go->SetActive(false);
  EXPECT_EQ(shown(), 0);
  go->SetActive(true);
  EXPECT_EQ(shown(), 4) << "later enablings: all at once";
  EXPECT_FALSE(enabler->managedObjects[0]->GetComponent<ui::Toggle>()->isOn()) << "their toggles switched off";
}

TEST_F(PagingTest, InfiniteScrollMovesAtMostOneItemPerCall) {
  auto& row = Box("Row", *canvas, {0, 0}, {1000, 100});
  for (int i = 0; i < 5; ++i) Box("Item" + std::to_string(i), row, {-400 + i * 200.0f, 0}, {200, 100});
  auto* go = GameObject::Create("Endless");
  auto* endless = go->AddComponent<InfiniteScroll>();
  endless->panelTr = &row;
  endless->leftCursor = &Box("LeftEdge", *canvas, {-700, 0}, {1, 1}).gameObject();
  endless->rightCursor = &Box("RightEdge", *canvas, {700, 0}, {1, 1}).gameObject();
  Step();
  EXPECT_EQ(endless->count, 4);
  EXPECT_EQ(endless->size, 200);
  row.SetAnchoredPosition({600, 0});  // every item right of the left edge
  // The items' centres now run from 200 to 1000, far from the left edge at -700, so there is room
  // for several items on the left. One call still moves only the last item to the front and takes
  // one item size off the row's position: 600 - 200 = 400.
  endless->Movement();
  EXPECT_EQ(row.transform().GetChild(0)->gameObject().name(), "Item4") << "one moved to the front";
  EXPECT_EQ(row.transform().GetChild(1)->gameObject().name(), "Item0");
  EXPECT_FLOAT_EQ(row.anchoredPosition().x, 400);
}

TEST_F(PagingTest, ScrollRectSnapReportsTheChildNearestTheCentreOrNothing) {
  auto& view = Box("View", *canvas, {0, 0}, {400, 100});
  // Inactive until the content is set, so that the snapper can take its container from the scroll
  // rect when it wakes.
  view.gameObject().SetActive(false);
  auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
  auto& content = Box("Content", view, {0, 0}, {1200, 100});
  scroll->SetContent(&content);
  auto* snapper = view.gameObject().AddComponent<ScrollRectSnap>();
  view.gameObject().SetActive(true);
  EXPECT_EQ(snapper->container.get(), &content);
  std::vector<int> ended;
  auto c = snapper->OnScrollRectEnded.AddListener([&](int i) { ended.push_back(i); });
  ui::PointerEventData data;
  snapper->OnEndDrag(data);
  EXPECT_TRUE(ended.empty()) << "no children: nothing raised";
  // Less half the content's width of 1200, the card positions 200, 600 and 1000 become -400, 0 and
  // 400, so card 1 is nearest to a content at 0.
  for (int i = 0; i < 3; ++i) Box("Card", content, {200.0f + i * 400, 0}, {400, 100});
  content.SetAnchoredPosition({0, 0});
  snapper->OnEndDrag(data);
  EXPECT_EQ(ended, std::vector<int>{1}) << "|0 - (600 - 600)| is the least";
}

}  // namespace
}  // namespace slamvik::testing
