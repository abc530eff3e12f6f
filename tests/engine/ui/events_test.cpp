// The event system through the engine's input: clicks, raycast order, canvas groups, masks,
// selection, drags in scroll views, and the widgets pointers work.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using namespace engine;
using namespace engine::ui;
// Interface images, not pictures in memory (engine::Image).
using engine::ui::Image;

// Plays pointer moves, presses, typed text and keys into the engine and checks what the widgets
// and event handlers make of them. Pointer positions are written as an offset from the centre of
// the screen, with y growing upwards as on the canvas, so a widget placed at (x, y) is hit at
// Centre plus (x, y). Clicks are counted through pointers that stay good for the whole test. Many
// tests carry their state on from one step to the next, so the counts and scroll positions
// expected late in a test include everything that happened before.
class EventsTest : public CanvasTest {
 protected:
  // Counts the clicks of a button.
  int* Counter(Button& b) {
    // The listener captures the pointer itself, so the counter has to stay where it is for as long
    // as the button can call it.
    int* n = &counts.emplace_back(0);
    b.onClick.AddListener([n] { ++*n; });
    return n;
  }
  // A deque does not move its elements when one is added at the end. In a vector the pointers
  // handed out earlier would dangle as soon as it grew.
  std::deque<int> counts;
};

TEST_F(EventsTest, ClickOnOverlappingButtonsReachesTheTopOne) {
  Button& below = MakeButton("Below", *canvas, {0, 0}, {300, 300});
  // Below covers x from -150 to 150 and Above from -100 to 200. The centre lies on both, while
  // -140 lies on Below alone.
  Button& above = MakeButton("Above", *canvas, {50, 0}, {300, 300});
  int* belowClicks = Counter(below);
  int* aboveClicks = Counter(above);
  Click(Centre);
  EXPECT_EQ(*aboveClicks, 1) << "the later sibling draws on top";
  EXPECT_EQ(*belowClicks, 0);
  Click(Centre + Vector2(-140, 0));  // only the lower one is there
  EXPECT_EQ(*belowClicks, 1);

  // A nested canvas that overrides sorting lifts the lower button above the other.
  auto* nested = below.gameObject().AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  // The override turns the sibling order round for the pointer as well as for drawing, so the
  // third click goes to Below and brings it to 2.
  nested->SetSortingOrder(5);
  Click(Centre);
  EXPECT_EQ(*belowClicks, 2);
  EXPECT_EQ(*aboveClicks, 1);

  // So does a later root canvas on a layer in front.
  SortingLayer::Define({"Default", "Popups"});
  Canvas& popups = MakeCanvas("Popups");
  // The layer counts before the order: Popup wins over Below although Below's nested canvas has
  // order 5. Below therefore stays at 2.
  popups.SetSortingLayerName("Popups");
  Button& popup = MakeButton("Popup", popups, {0, 0}, {100, 100});
  int* popupClicks = Counter(popup);
  Click(Centre);
  EXPECT_EQ(*popupClicks, 1);
  EXPECT_EQ(*belowClicks, 2);
}

TEST_F(EventsTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  Button& a = MakeButton("A", *canvas, {-200, 0}, {100, 100});
  Button& b = MakeButton("B", *canvas, {200, 0}, {100, 100});
  int* aClicks = Counter(a);
  int* bClicks = Counter(b);
  // The press lands on A and the release on B. Neither button saw both, so neither may count a
  // click.
  Press(Centre + Vector2(-200, 0));
  MoveTo(Centre + Vector2(200, 5));
  Release(Centre + Vector2(200, 5));
  EXPECT_EQ(*aClicks + *bClicks, 0) << "released over another button";

  a.SetInteractable(false);
  Click(Centre + Vector2(-200, 0));
  EXPECT_EQ(*aClicks, 0);
  // The button's own flag is put back first, so that the canvas group added next is the only thing
  // that forbids the click.
  a.SetInteractable(true);
  a.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
  Click(Centre + Vector2(-200, 0));
  EXPECT_EQ(*aClicks, 0) << "a canvas group that forbids interaction";
  EXPECT_EQ(a.currentSelectionState(), SelectionState::Disabled);

  // B itself stays interactable, so a missing click can only come from the event system. The click
  // after switching it on again proves that B still works.
  events->SetEnabled(false);
  Click(Centre + Vector2(200, 0));
  EXPECT_EQ(*bClicks, 0) << "the event system is switched off";
  events->SetEnabled(true);
  Click(Centre + Vector2(200, 0));
  EXPECT_EQ(*bClicks, 1);
  // Invoke runs the listeners directly, without any pointer, and raises the count from 1 to 2.
  // After the listeners are removed a real click has nobody to tell.
  b.onClick.Invoke();
  EXPECT_EQ(*bClicks, 2);
  b.onClick.RemoveAllListeners();
  Click(Centre + Vector2(200, 0));
  EXPECT_EQ(*bClicks, 2);
}

TEST_F(EventsTest, CanvasGroupAtAlphaZeroBlocksRaycastsOnlyWhenAsked) {
  struct Case {
    bool blocks;
    int expectedClicks;
  } cases[] = {{true, 0}, {false, 1}};
  // A fresh button and cover are built for each case, so no flag or count carries over from the
  // one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    Button& button = MakeButton("Button", *canvas, {0, 0}, {200, 200});
    int* clicks = Counter(button);
    // The cover is the later sibling and larger than the button, so it takes the click unless its
    // group lets the pointer through. Being invisible is not enough for that.
    Image& cover = Panel("Cover", *canvas, {0, 0}, {600, 600});
    auto* group = cover.gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    group->SetBlocksRaycasts(c.blocks);
    Click(Centre);
    EXPECT_EQ(*clicks, c.expectedClicks);
    Destroy(&button.gameObject());
    Destroy(&cover.gameObject());
    // A frame passes after the destruction, so the next case does not meet the old pair under the
    // pointer.
    Step();
  }
}

TEST_F(EventsTest, RaycastTargetsAndRectMasksDecideWhatIsUnderThePointer) {
  Button& button = MakeButton("Button", *canvas, {0, 0}, {200, 200});
  int* clicks = Counter(button);
  Image& label = Panel("Label", *canvas, {0, 0}, {200, 200});
  // The label has the button's size and lies over it, so without this it would take the click.
  label.SetRaycastTarget(false);
  Click(Centre);
  EXPECT_EQ(*clicks, 1) << "a graphic that is no raycast target lets the pointer through";

  auto& mask = Box("Mask", *canvas, {-500, 0}, {100, 100});
  mask.gameObject().AddComponent<RectMask2D>();
  // Relative to the centre the mask covers x from -550 to -450 and the button from -470 to -370. A
  // click at -460 is inside both; one at -400 is on the button but outside the mask, and must not
  // count.
  Button& clipped = MakeButton("Clipped", mask, {80, 0}, {100, 100});  // half outside the mask
  int* clippedClicks = Counter(clipped);
  Click(Centre + Vector2(-500 + 40, 0));
  EXPECT_EQ(*clippedClicks, 1);
  Click(Centre + Vector2(-500 + 100, 0));
  EXPECT_EQ(*clippedClicks, 1) << "outside the mask";

  // The list of hits has to agree with the clicks: the label lies under the same point but is left
  // out, so the button is the only entry.
  std::vector<RaycastResult> hits;
  events->RaycastAll(Centre, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.get(), &button.gameObject());
}

// Writes down every pointer event it gets, with what the event data says.
class Recorder final : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
  void OnDrag(PointerEventData& e) override {
    Note("drag", e);
    // Only drags add an entry here, so the positions in this list do not match those in events.
    deltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEventData& e) override { Note("end", e); }
  // The name and the pressed object are added together, so pressedObjects[i] always belongs to
  // events[i]. The press is read at the moment of the event because the event data may change
  // afterwards. The position keeps only the latest value.
  void Note(const char* what, const PointerEventData& e) {
    events.push_back(what);
    pressedObjects.push_back(e.pointerPress.get());
    lastPosition = e.position;
  }
  std::vector<std::string> events;
  std::vector<GameObject*> pressedObjects;
  std::vector<Vector2> deltas;
  Vector2 lastPosition;
};

TEST_F(EventsTest, PointerEventsComeInOrderWithTheirData) {
  Image& target = Panel("Target", *canvas, {0, 0}, {400, 400});
  auto* rec = target.gameObject().AddComponent<Recorder>();
  MoveTo(Centre + Vector2(-300, 0));
  EXPECT_TRUE(rec->events.empty());
  MoveTo(Centre);
  Press(Centre);
  MoveTo(Centre + Vector2(5, 0));
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down"})) << "5 pixels: no drag yet";
  // This move passes the distance at which a drag starts, and gives both "begin" and the first
  // "drag". The delta is 15, counted from the previous move at 5 and not from the press.
  MoveTo(Centre + Vector2(20, 0));
  MoveTo(Centre + Vector2(50, 10));
  Release(Centre + Vector2(50, 10));
  MoveTo(Centre + Vector2(-300, 0));
  // The click still comes after a drag here, because the object pressed is also the one being
  // dragged. It falls between "up" and "end", an order that handlers may lean on.
  EXPECT_EQ(rec->events,
            (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "click", "end", "exit"}));
  EXPECT_EQ(rec->deltas, (std::vector<Vector2>{{15, 0}, {30, 10}})) << "each move since the last event";
  EXPECT_EQ(rec->pressedObjects[1], nullptr) << "down comes before the press is given";
  // Entry 3 is the first "drag"; by then the press is known, unlike at "down".
  EXPECT_EQ(rec->pressedObjects[3], &target.gameObject());
  EXPECT_EQ(rec->lastPosition, Centre + Vector2(-300, 0));
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventsTest, PressSelectsAndPressingElsewhereDeselects) {
  Button& button = MakeButton("Button", *canvas, {0, 0}, {200, 200});
  // This panel takes the pointer but cannot be selected. It covers y from 250 to 350, clear of the
  // button, so pressing it clears the selection without touching the button.
  Panel("Background", *canvas, {0, 300}, {400, 100});
  Press(Centre);
  EXPECT_EQ(events->currentSelectedGameObject(), &button.gameObject());
  // The state follows the pointer: pressed while held down, selected once let go, and normal only
  // when the selection moves away.
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
  Release(Centre);
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Selected);
  Click(Centre + Vector2(0, 300));
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal);
}

// A card in a list that takes a mostly sideways pull itself and hands every other drag to
// its scroll view, as the locker room's cards do.
class TestCard final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& e) override {
    // The whole way from the press is compared, not just the last move, so a small jitter at the
    // start does not decide the direction.
    const Vector2 d = e.position - e.pressPosition;
    // The choice is made once per drag and kept to its end. A pull of equal width and height goes
    // to the list, because the comparison is strict.
    taking = std::fabs(d.x) > std::fabs(d.y);
    if (!taking) list->OnBeginDrag(e);
  }
  void OnDrag(PointerEventData& e) override {
    if (taking) {
      auto& rt = RectTransform::Of(gameObject());
      // The delta is in screen pixels and is added as canvas units, which fits as long as the
      // canvas is drawn at a scale of one.
      rt.SetAnchoredPosition(rt.anchoredPosition() + e.delta);
    } else {
      list->OnDrag(e);
    }
  }
  void OnEndDrag(PointerEventData& e) override {
    // The list hears of the end only if it was given the beginning, so each drag it gets is
    // complete.
    if (!taking) list->OnEndDrag(e);
  }
  // Has to be set before a drag is handed on, since the handlers use it directly.
  ScrollRect* list = nullptr;
  bool taking = false;
};

TEST_F(EventsTest, DragFromACardScrollsItsListUnlessTheCardTakesIt) {
  // A vertical list 400 tall showing the top of 1000 units of content.
  auto& view = Box("List", *canvas, {0, 0}, {300, 400});
  view.gameObject().AddComponent<Image>();
  view.gameObject().AddComponent<RectMask2D>();
  auto* scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  // Without inertia the content stops where the pointer leaves it, so the distances below come out
  // exact.
  scroll->SetInertia(false);
  auto& content = Box("Content", view, {0, 0}, {0, 1000});
  content.SetAnchors({0, 1}, {1, 1});
  // Anchored and pivoted at the top, the content's y is the distance scrolled: 0 at the top and
  // 1000 - 400 = 600 at the end.
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  scroll->SetContent(&content);
  Image& cardImage = Panel("Card", content, {0, 0}, {200, 150});
  RectTransform& card = cardImage.rectTransform();
  card.SetAnchors({0.5f, 1}, {0.5f, 1});
  // The card's middle is 100 below the top of the content. The view's top edge is 200 above the
  // centre, which puts the card at 200 - 100 = 100 on screen.
  card.SetAnchoredPosition({0, -100});
  auto* handler = cardImage.gameObject().AddComponent<TestCard>();
  handler->list = scroll;
  Button& button = MakeButton("Row button", content, {0, 0}, {200, 100});
  RectTransform::Of(button.gameObject()).SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Of(button.gameObject()).SetAnchoredPosition({0, -300});
  int* clicks = Counter(button);
  Step();

  // The event system starts a drag 10 pixels from the press, so a list scrolls by what the
  // pointer moves after its first step of 15.
  const Vector2 onCard = Centre + Vector2(0, 200 - 100);
  DragPointer(onCard, onCard + Vector2(120, 5));
  // The card gets the full 120, because it adds up every delta, including that of the move which
  // starts the drag. The list measures from where its drag began and so loses the first step.
  EXPECT_NEAR(card.anchoredPosition().x, 120, 1e-3f) << "a sideways pull drags the card";
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f) << "and leaves the list";

  // The card has moved along with the pointer, so the next press follows it. An offset of 120 is
  // still inside the view, whose half width is 150.
  const Vector2 onMovedCard = onCard + Vector2(120, 5);
  DragPointer(onMovedCard, onMovedCard + Vector2(0, 150));
  EXPECT_NEAR(content.anchoredPosition().y, 135, 1e-3f) << "an upward pull on the card scrolls the list";
  EXPECT_NEAR(card.anchoredPosition().x, 120, 1e-3f);

  // A plain button in the list: a drag scrolls and is no click.
  const Vector2 onButton = Centre + Vector2(0, 200 - 300 + 135);
  // The button sits at 200 - 300 + 135 = 35 once the list has scrolled. Ten steps of 10 start the
  // drag after the first one, so 90 more is scrolled: 135 + 90 = 225.
  DragPointer(onButton, onButton + Vector2(0, 100));
  EXPECT_EQ(*clicks, 0);
  EXPECT_NEAR(content.anchoredPosition().y, 225, 1e-3f);
  // The button went up by the same 90, so the click has to aim that much higher. It shows that the
  // earlier drag cancelled only its own click.
  Click(onButton + Vector2(0, 90));
  EXPECT_EQ(*clicks, 1);

  // Pulled past its end, the list springs back once let go.
  DragPointer(onButton, onButton + Vector2(0, 900));
  // The pointer is far outside the view by now, yet the drag goes on, since it belongs to the
  // object it started on.
  EXPECT_GT(content.anchoredPosition().y, 600);
  // The spring needs time to bring the content back, and it works although inertia is switched
  // off.
  StepSeconds(1.0f);
  EXPECT_NEAR(content.anchoredPosition().y, 600, 1) << "1000 of content in a view of 400";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(EventsTest, DragsAHorizontalListCannotTakeGoToTheVerticalListAroundIt) {
  auto& outerView = Box("Outer", *canvas, {0, 0}, {600, 400});
  outerView.gameObject().AddComponent<Image>();
  auto* outer = outerView.gameObject().AddComponent<ScrollRect>();
  outer->SetHorizontal(false);
  outer->SetInertia(false);
  // An unrestricted list does not spring back, so the content stays exactly where the drag left
  // it. The inner list is set the same way.
  outer->SetMovementType(ScrollRect::MovementType::Unrestricted);
  auto& outerContent = Box("OuterContent", outerView, {0, 0}, {600, 2000});
  outer->SetContent(&outerContent);
  auto& innerView = Box("Inner", outerContent, {0, 0}, {600, 200});
  innerView.gameObject().AddComponent<Image>();
  auto* inner = innerView.gameObject().AddComponent<ScrollRect>();
  inner->SetVertical(false);
  inner->SetInertia(false);
  inner->SetMovementType(ScrollRect::MovementType::Unrestricted);
  auto& innerContent = Box("InnerContent", innerView, {0, 0}, {3000, 200});
  inner->SetContent(&innerContent);
  Step();
  // Drags start after the first of ten steps (see above).
  DragPointer(Centre, Centre + Vector2(5, 120));
  // The pull is mostly upwards, in steps of 12. The outer list misses the first step and moves 120
  // - 12 = 108; the inner one does not move.
  EXPECT_NEAR(outerContent.anchoredPosition().y, 108, 1e-3f);
  EXPECT_NEAR(innerContent.anchoredPosition().x, 0, 1e-3f);
  // The inner list rode up with the outer content. It is 200 high, so its lower edge is now at 108
  // - 100 = 8 and a press at the centre would miss it.
  const Vector2 onInner = Centre + Vector2(0, 108);
  DragPointer(onInner, onInner + Vector2(-200, 10));
  // Mostly sideways, so the inner list keeps this drag: -200 less a first step of -20 is -180. The
  // small upward part must not leak to the outer list.
  EXPECT_NEAR(innerContent.anchoredPosition().x, -180, 1e-3f);
  EXPECT_NEAR(outerContent.anchoredPosition().y, 108, 1e-3f);
}

TEST_F(EventsTest, TogglesInAGroupKeepOneOn) {
  auto* group = Box("Group", *canvas, {0, 0}, {10, 10}).gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  // Sized before the listeners are made. They hold the vector by reference but each has its own
  // copy of the index, which would otherwise be gone after the loop.
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    Image& img = Panel("Toggle", *canvas, {-300.0f + 300.0f * i, 0}, {100, 100});
    auto* t = img.gameObject().AddComponent<Toggle>();
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
    toggles.push_back(t);
  }
  // The group gets a frame to settle before its starting state is checked.
  Step();
  EXPECT_TRUE(toggles[0]->isOn()) << "a group that cannot be all off starts with the first on";
  Click(Centre + Vector2(300, 0));
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  // The second click would switch the toggle off, but that would leave the group with none on.
  Click(Centre + Vector2(300, 0));
  EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
  const int before = changes[1];
  // Quiet means only that this toggle's listener is not called. The group still does its work and
  // switches off the one that was on.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes[1], before);
  EXPECT_FALSE(toggles[2]->isOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
}

TEST_F(EventsTest, SliderFollowsThePointerAndFillsToItsValue) {
  auto& track = Box("Slider", *canvas, {0, 0}, {400, 40});
  track.gameObject().AddComponent<Image>();
  auto* slider = track.gameObject().AddComponent<Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  auto& fill = Box("Fill", track, {0, 0}, {0, 0});
  fill.SetAnchors({0, 0}, {1, 1});
  slider->SetFillRect(&fill);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
  // The track runs from -200 to 200 for values 0 to 10. A press 120 from its left end gives 120 /
  // 400 * 10 = 3, so the value jumps on the press, before any move.
  Press(Centre + Vector2(-200 + 120, 0));
  EXPECT_FLOAT_EQ(slider->value(), 3);
  MoveTo(Centre + Vector2(150, 0));
  Release(Centre + Vector2(150, 0));
  // 350 of 400 is 8.75, which whole numbers round to 9. The fill then covers nine tenths of the
  // track, 360.
  EXPECT_FLOAT_EQ(slider->value(), 9);
  EXPECT_NEAR(fill.rect().width, 360, 1e-3f);
  // One call for each new value: the release happens at the same place as the last move and adds
  // none.
  EXPECT_EQ(seen, (std::vector<float>{3, 9}));
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EventsTest, InputFieldTakesTypedTextWhileFocused) {
  Image& box = Panel("Field", *canvas, {0, 0}, {400, 60});
  auto* field = box.gameObject().AddComponent<InputField>();
  auto& shown = Box("Text", box, {0, 0}, {400, 60});
  auto* text = shown.gameObject().AddComponent<Text>();
  field->SetTextComponent(text);
  field->SetCharacterLimit(5);
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&changes](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&ends](const std::string& s) { ends.push_back(s); });
  // Nothing has focus yet, so this text is dropped and not kept for later; the list of changes
  // checked at the end has no trace of it.
  Input::QueueText("ignored");
  Step();
  EXPECT_EQ(field->text(), "");
  Click(Centre);
  EXPECT_TRUE(field->isFocused());
  Input::QueueText("Jó");
  Step();
  // Two characters are in, so three of these five fit. The limit counts characters and not bytes:
  // in UTF-8 the accented letters take two bytes each.
  Input::QueueText("nás!!");
  Step();
  EXPECT_EQ(field->text(), "Jónás") << "five characters at most";
  Input::QueueKey(KeyCode::Backspace, true);
  Step();
  // Backspace is let go in the same frame that Return goes down, so that it does not remove
  // another letter.
  Input::QueueKey(KeyCode::Backspace, false);
  Input::QueueKey(KeyCode::Return, true);
  Step();
  EXPECT_EQ(field->text(), "Jóná");
  EXPECT_EQ(text->text(), "Jóná");
  EXPECT_FALSE(field->isFocused());
  // A queued piece of text gives one call, not one per letter, and the Return gives none. Ending
  // the edit is reported separately, once, with the final text.
  EXPECT_EQ(changes, (std::vector<std::string>{"Jó", "Jónás", "Jóná"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Jóná"}));
}

TEST_F(EventsTest, DropdownOpensChoosesAndClosesAtOnce) {
  Image& box = Panel("Dropdown", *canvas, {0, 200}, {300, 50});
  auto* dropdown = box.gameObject().AddComponent<Dropdown>();
  auto* caption = Box("Caption", box, {0, 0}, {300, 50}).gameObject().AddComponent<Text>();
  // The caption lies over the whole box. As a raycast target it would be hit in place of the box.
  caption->SetRaycastTarget(false);
  dropdown->SetCaptionText(caption);
  dropdown->SetOptions({"1 v 1", "2 v 2", "3 v 3"});
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&chosen](int v) { chosen.push_back(v); });
  // The first option is shown as soon as the options are set, without a call to the listener: the
  // list of chosen values later holds only the 1.
  EXPECT_EQ(caption->text(), "1 v 1");
  Click(Centre + Vector2(0, 200));
  ASSERT_TRUE(dropdown->IsExpanded());
  // From the box's middle at 200 it is 25 down to its lower edge, 50 past the first option and 25
  // to the middle of the second, which gives 100.
  Click(Centre + Vector2(0, 200 - 25 - 50 - 25));  // the second option, under the box
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_EQ(caption->text(), "2 v 2");
  Click(Centre + Vector2(0, 200));
  ASSERT_TRUE(dropdown->IsExpanded());
  dropdown->Hide();
  EXPECT_FALSE(dropdown->IsExpanded());
  std::vector<RaycastResult> hits;
  // Looks where the second option was, without a Step in between. A list that only vanished in the
  // next frame would still be hit here.
  events->RaycastAll(Centre + Vector2(0, 100), hits);
  EXPECT_TRUE(hits.empty()) << "the list is gone at once";
}

TEST_F(EventsTest, NamedAxesReadTheKeys) {
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::A, true);
  Step();
  EXPECT_FLOAT_EQ(InputAxes::GetAxis("Cancel"), 1);
  EXPECT_TRUE(InputAxes::GetButtonDown("Cancel"));
  EXPECT_FLOAT_EQ(InputAxes::GetAxisRaw("Horizontal"), -1);
  // A is still held from before, so the two directions cancel out to 0. Escape is released in the
  // same frame, and only that frame's step reports the button as up.
  Input::QueueKey(KeyCode::RightArrow, true);
  Input::QueueKey(KeyCode::Escape, false);
  Step();
  EXPECT_FLOAT_EQ(InputAxes::GetAxis("Horizontal"), 0) << "both ways held";
  EXPECT_FLOAT_EQ(InputAxes::GetAxis("Cancel"), 0);
  EXPECT_TRUE(InputAxes::GetButtonUp("Cancel"));
  // The axis read next has not been defined yet and gives 0. The echo is switched off just for
  // that read, to keep the test's output quiet, and then on again.
  Log::SetEchoToStderr(false);
  EXPECT_FLOAT_EQ(InputAxes::GetAxis("Jump"), 0);
  Log::SetEchoToStderr(true);
  // Once defined, the same name works without anything being restarted: the key queued next is
  // read as 1 after one step.
  InputAxes::Define("Jump", {KeyCode::Space});
  Input::QueueKey(KeyCode::Space, true);
  Step();
  EXPECT_FLOAT_EQ(InputAxes::GetAxis("Jump"), 1);
}

}  // namespace
}  // namespace slamvik::testing
