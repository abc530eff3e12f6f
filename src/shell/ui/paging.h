#pragma once
// Pages over scroll views: a paged scroll with fast swipes, a reporter of the item nearest
// the centre after a drag, page dots, objects switched on one per frame, an endless row and
// one scroll-view helper.

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/shell/ui/ui_events.h"
#include "src/slamvik.h"

namespace slamvik {

// The current page stops at the last page and the last page element (clamping to the
// page count itself indexed one past the end); an item size of 0 is page 0.
class CustomScrollSnap final : public Component, public ui::BeginDragHandler, public ui::EndDragHandler {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"pages", &CustomScrollSnap::pages},
                      JsonField{"itemsVisibleAtOnce", &CustomScrollSnap::itemsVisibleAtOnce},
                      JsonField{"useFastSwipe", &CustomScrollSnap::useFastSwipe},
                      JsonField{"fastSwipeThreshold", &CustomScrollSnap::fastSwipeThreshold},
                      JsonField{"fastSwipeTarget", &CustomScrollSnap::fastSwipeTarget},
                      JsonField{"itemSize", &CustomScrollSnap::itemSize}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"rectTransform", &CustomScrollSnap::rectTransform},
                      ui::LayoutRef{"nextButton", &CustomScrollSnap::nextButton},
                      ui::LayoutRef{"prevButton", &CustomScrollSnap::prevButton},
                      ui::LayoutRef{"pageElements", &CustomScrollSnap::pageElements}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"NextScreen", &CustomScrollSnap::NextScreen},
                      ui::LayoutCall{"PreviousScreen", &CustomScrollSnap::PreviousScreen}};
  }
  enum class ScrollDirection { Horizontal = 0, Vertical = 1 };
  static constexpr float LerpRate = 7.5f;  // fraction per second
  static constexpr float ArrivedDistance = 0.001f;
  static constexpr float ReportDistance = 10;  // pages are reported on the last 10 units

  std::function<void(int)> OnPageChanged;
  ScrollDirection direction = ScrollDirection::Horizontal;
  Ref<ui::RectTransform> rectTransform;  // the moving content
  int pages = 0;
  int startingPage = 0;
  Vector3 lerpTarget;
  Ref<ui::Button> nextButton, prevButton;
  int itemsVisibleAtOnce = 1;
  bool useFastSwipe = true;
  int fastSwipeThreshold = 100;  // screen pixels
  bool fastSwipe = false;
  bool startDrag = true;
  Vector3 positionOnDragStart;
  int pageOnDragStart = 0;
  bool fastSwipeTimer = false;
  int fastSwipeCounter = 0;
  int fastSwipeTarget = 10;  // frames
  bool lerp = false;
  std::vector<Ref<ui::RectTransform>> pageElements;
  float itemSize = 0;

  int PageCount() const { return pages; }
  void NextScreen();
  void PreviousScreen();
  void NextScreenCommand();
  void PrevScreenCommand();
  void PageChanged(int currentPage);
  int CurrentPage() const;

  void OnBeginDrag(ui::PointerEventData& eventData) override;
  void OnEndDrag(ui::PointerEventData& eventData) override;
  void Update() override;
  void LateUpdate() override;

 private:
  void LerpTo(int page);
};

class ScrollRectSnap final : public Component, public ui::EndDragHandler {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"scrollRect", &ScrollRectSnap::scrollRect}}; }
  Ref<ui::ScrollRect> scrollRect;
  IntEvent OnScrollRectEnded;
  Ref<ui::RectTransform> container;
  void Awake() override;
  void OnEndDrag(ui::PointerEventData& eventData) override;
  // The sibling index of the child nearest the centre, or -1 without children.
  int NearestChild() const;
};

class PageIndicator final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"onState", &PageIndicator::onState}, JsonField{"offState", &PageIndicator::offState},
                      JsonField{"currentPage", &PageIndicator::currentPage}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"pageContainer", &PageIndicator::pageContainer},
                      ui::LayoutRef{"container", &PageIndicator::container},
                      ui::LayoutRef{"indicatorPrefab", &PageIndicator::indicatorPrefab},
                      ui::LayoutRef{"prevButton", &PageIndicator::prevButton},
                      ui::LayoutRef{"nextButton", &PageIndicator::nextButton}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"OnPageChanged", &PageIndicator::OnPageChanged}}; }
  Ref<GameObject> pageContainer;  // its active children are the pages
  Ref<GameObject> container;      // holds the dots
  std::shared_ptr<const Template> indicatorPrefab;
  Ref<GameObject> prevButton, nextButton;
  Color onState = Color::white(), offState{1, 1, 1, 0.4f};
  std::vector<Ref<ui::Image>> indicators;
  int pageCount = 0;
  int currentPage = 0;

  void Update() override;
  static int ActiveChildCount(const Transform& t);
  void SpawnIndicators();
  void OnPageChanged(int page);
};

class DynamicEnabler final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"useChildren", &DynamicEnabler::useChildren},
                      JsonField{"syncOnSettingObjects", &DynamicEnabler::syncOnSettingObjects},
                      JsonField{"enableObjectsOnEnable", &DynamicEnabler::enableObjectsOnEnable},
                      JsonField{"enableSequentially", &DynamicEnabler::enableSequentially},
                      JsonField{"enableSequentiallyOnce", &DynamicEnabler::enableSequentiallyOnce},
                      JsonField{"disableObjectsOnDisable", &DynamicEnabler::disableObjectsOnDisable},
                      JsonField{"disableSequentially", &DynamicEnabler::disableSequentially}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"managedObjects", &DynamicEnabler::managedObjects}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"SetOwnChildren", &DynamicEnabler::SetOwnChildren}}; }
  std::vector<Ref<GameObject>> managedObjects;
  bool useChildren = true;
  bool syncOnSettingObjects = true;
  bool enableObjectsOnEnable = true;
  bool enableSequentially = true;
  bool enableSequentiallyOnce = true;
  bool disableObjectsOnDisable = true;
  bool disableSequentially = false;
  bool objectsLoaded = false;

  // Without a list (every caller passes none) the own children are managed.
  void SetObjects(const std::vector<Ref<GameObject>>* list = nullptr);
  void SetOwnChildren() { SetObjects(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine EnableRoutine();
  Routine DisableRoutine();
};

class InfiniteScroll final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{
        ui::LayoutRef{"scroll", &InfiniteScroll::scroll}, ui::LayoutRef{"leftCursor", &InfiniteScroll::leftCursor},
        ui::LayoutRef{"rightCursor", &InfiniteScroll::rightCursor}, ui::LayoutRef{"panelTr", &InfiniteScroll::panelTr}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Movement", &InfiniteScroll::Movement}}; }
  static constexpr float WrapSize = 200;
  Ref<ui::ScrollRect> scroll;
  Ref<GameObject> leftCursor, rightCursor;
  int count = 0;
  float size = 0;
  Ref<ui::RectTransform> panelTr;
  void Start() override;
  // At most one item moves per call.
  void Movement();
};

namespace ScrollRectExtensions {
Vector2 GetContentPositionToBringChildIntoView(ui::ScrollRect& scrollRect, ui::RectTransform& child);
}

}  // namespace slamvik
