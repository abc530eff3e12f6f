// Tab bars, button groups, toggles and sort buttons, and the helpers beside them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sdk/haptics.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/shell/ui/button_group_controller.h"
#include "src/shell/ui/interface_helpers.h"
#include "src/shell/ui/sort_button.h"
#include "src/shell/ui/tab_bar_controller.h"
#include "src/shell/ui/toggle_button.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// Drives the tab bar, the button group and the smaller toggle widgets through their methods,
// events and pointer input, then reads back positions, scales, tints and active flags. Most
// widgets are built on an inactive object, given their fields and only then switched on, so that
// activation finds them wired. Timed effects advance only through Step, whose default frame is
// 1/60 s, so the frame counts in the tests are chosen to fall before or after the end of a tween.
// Assertions made without a Step in between check what happens at once.
class TabBarTest : public CanvasTest {
 protected:
  // Pages at local x 0, 100 and 800 in a panel at x 0.
  TabBarController& MakeBar(bool active = true) {
    auto* go = GameObject::Create("TabBar");
    // Kept inactive until panel, pages and speed are set, because activation would otherwise meet
    // an empty bar.
    go->SetActive(false);
    auto& panel = Box("ScrollPanel", *canvas, {0, 0}, {2000, 400});
    bar = go->AddComponent<TabBarController>();
    bar->scrollPanel = &panel;
    // The uneven gaps of 100 and 700 units let one bar show both the lower and the upper time
    // bound.
    for (float x : {0.0f, 100.0f, 800.0f}) bar->pages.push_back(&Box("Page", panel, {x, 0}, {100, 400}));
    bar->speed = 1000;
    bar->minLerpTime = 0.2f;
    bar->maxLerpTime = 0.5f;
    go->SetActive(active);
    return *bar;
  }
  float PanelX() const { return bar->scrollPanel->transform().localPosition().x; }
  // Seconds until the move ends, in 1 ms frames.
  float MoveLength() {
    int frames = 0;
    // The cap of 10000 frames, 10 s of game time, turns a move that does not end into a failed
    // comparison instead of a hang. The result is a whole number of milliseconds, which is why
    // callers compare with a small tolerance.
    while (!bar->finishedLerping && frames < 10000) {
      Step(1, 0.001f);
      ++frames;
    }
    return frames * 0.001f;
  }
  TabBarController* bar = nullptr;
};

TEST_F(TabBarTest, MovesLastTheirLengthOverSpeedWithinTheBounds) {
  struct Case {
    int page;
    float speed, seconds, endX;
  } cases[] = {
      {1, 1000, 0.2f, -100},  // 100 units: 0.1 s, raised to the least
      {2, 1000, 0.5f, -800},  // 700 units: 0.7 s, cut to the most
      {0, 0, 0.5f, 0},        // no speed: the most, not a division by zero
  };
  MakeBar();
  // The rows share one bar and depend on their order: each move starts where the last one ended,
  // so the panel goes from 0 to -100, then to -800, then back to 0. Reordering them changes the
  // distances and the expected times.
  for (const Case& c : cases) {
    bar->speed = c.speed;
    bar->SetPage(c.page);
    // The flag must drop inside SetPage itself, since MoveLength would otherwise return 0 without
    // stepping a frame.
    EXPECT_FALSE(bar->finishedLerping);
    EXPECT_EQ(bar->currentPage, c.page);
    EXPECT_NEAR(MoveLength(), c.seconds, 0.003f) << "page " << c.page;
    EXPECT_NEAR(PanelX(), c.endX, 1e-3f);
  }
}

TEST_F(TabBarTest, AMoveStartsAndStopsSmoothly) {
  MakeBar();
  // Raised from 0.5 so that 800 units at 800 a second last the full 1 s and elapsed seconds equal
  // the fraction of the move.
  bar->maxLerpTime = 1;
  bar->speed = 800;  // 800 units in 1 s
  bar->SetPage(2);
  Step(100, 0.001f);
  float early = PanelX();
  Step(400, 0.001f);
  EXPECT_NEAR(PanelX(), -400, 2) << "half way at half time";
  // A linear move would have covered 80 units after 0.1 s; the limit is half of that, 40.
  EXPECT_LT(-early, 800 * 0.1f * 0.5f) << "slower than linear at the start";
  // Smoothstep is 3t² - 2t³: at t = 0.1 that is 0.03 - 0.002 = 0.028, or 22.4 of the 800 units.
  EXPECT_NEAR(-early, 800 * (3 * 0.01f - 2 * 0.001f), 3) << "smoothstep";
}

TEST_F(TabBarTest, OutOfRangeAndInactiveRequestsAreIgnored) {
  MakeBar();
  // Three pages give valid indices 0 to 2, so 3 is the first one past the end.
  bar->SetPage(3);
  Step(60);
  EXPECT_TRUE(bar->finishedLerping);
  EXPECT_EQ(bar->currentPage, 0);
  bar->SetPage(-1);
  EXPECT_EQ(bar->currentPage, 0);
  bar->gameObject().SetActive(false);
  bar->SetPage(2);
  bar->gameObject().SetActive(true);
  // One second, twice maxLerpTime, so a move that had been put off until activation would have
  // shown by now.
  Step(60);
  EXPECT_EQ(PanelX(), 0) << "does not start later either";
  EXPECT_EQ(bar->toggleIndex, 2) << "the page asked for is still noted";
}

class ButtonGroupTest : public CanvasTest {
 protected:
  ButtonGroupController& MakeGroup() {
    auto* go = GameObject::Create("Quality");
    go->SetActive(false);
    group = go->AddComponent<ButtonGroupController>();
    for (int i = 0; i < 4; ++i) {
      auto& b = MakeButton("Level" + std::to_string(i), *canvas, {i * 200.0f, 0}, {150, 80});
      // The placeholder "L" makes the later change to "ULTRA" visible. The label has to be the
      // button's first child, because the test reads it through GetChild(0).
      Box("Label", b, {0, 0}, {150, 80}).gameObject().AddComponent<engine::ui::Text>()->SetText("L");
      group->buttons.push_back(&b);
    }
    // The four tints differ, so a button's colour alone tells which state was applied to it.
    group->onState.tint = Color(0, 1, 0, 1);
    group->offState.tint = Color(0.5f, 0.5f, 0.5f, 1);
    group->onState.scale = {1.2f, 1.2f, 1.2f};
    group->offState.scale = {1, 1, 1};
    // The 120fps states get a tint but no scale, and button 3 is expected to stay at scale 1
    // whether on or off.
    group->onState120fps.tint = Color(1, 0, 1, 1);
    group->offState120fps.tint = Color(0.2f, 0, 0.2f, 1);
    group->transitionSpeed = 0.1f;
    go->SetActive(true);
    return *group;
  }
  Color Tint(int i) const { return group->buttons[i]->GetComponent<engine::ui::Image>()->color(); }
  ButtonGroupController* group = nullptr;
};

TEST_F(ButtonGroupTest, TheFourthButtonIsUltraWithItsOwnLooks) {
  MakeGroup();
  auto* label = group->buttons[3]->transform().GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
  EXPECT_EQ(label->text(), "ULTRA");
  EXPECT_EQ(Tint(0), Color(0, 1, 0, 1)) << "button 0 active at first";
  EXPECT_EQ(Tint(3), Color(0.2f, 0, 0.2f, 1));
  group->SetValue(3);
  EXPECT_EQ(Tint(3), Color(1, 0, 1, 1));
  EXPECT_EQ(Tint(0), Color(0.5f, 0.5f, 0.5f, 1));
  // Ten frames are about 0.167 s, enough for button 0 to shrink from 1.2 back to 1. Tints need no
  // such wait and are checked before it.
  Step(10);
  EXPECT_NEAR(group->buttons[0]->transform().localScale().x, 1, 1e-4f);
  EXPECT_NEAR(group->buttons[3]->transform().localScale().x, 1, 1e-4f) << "the 120-fps looks leave the scale";
}

TEST_F(ButtonGroupTest, EventsOnlyForAChangeAndNeverFromSetValue) {
  MakeGroup();
  std::vector<int> events;
  auto c = group->OnValueChanged.AddListener([&](int i) { events.push_back(i); });
  // The click makes 2 current and raises an event; UpdateValue(2) changes nothing. SetValue(1)
  // moves the value silently, so pressing 1 is no change either, and only pressing 0 raises the
  // second event.
  group->buttons[2]->onClick.Invoke();
  group->UpdateValue(2);
  group->SetValue(1);
  group->OnButtonPressed(1);
  group->OnButtonPressed(0);
  EXPECT_EQ(events, (std::vector<int>{2, 0}));
  group->SetValue(7);
  // The value is not clamped to a valid button, so the ordinary buttons turn off. The loop stops
  // before button 3, whose off tint is a different one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tint(i), Color(0.5f, 0.5f, 0.5f, 1)) << "no button matches 7";
}

TEST_F(ButtonGroupTest, AnInactiveGroupScalesAtOnceAndAZeroStateChangesNothing) {
  MakeGroup();
  group->gameObject().SetActive(false);
  group->SetValue(1);
  // No Step comes between SetValue and this check, so the full 1.2 must be set directly and not by
  // a tween.
  EXPECT_NEAR(group->buttons[1]->transform().localScale().x, 1.2f, 1e-5f);
  State empty;
  // A colour that none of the group's states uses, so that leaving it alone can be told from
  // applying a state again.
  group->buttons[1]->GetComponent<engine::ui::Image>()->SetColor(Color(0.1f, 0.2f, 0.3f, 1));
  group->SetState(*group->buttons[1], empty);
  EXPECT_EQ(Tint(1), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_NEAR(group->buttons[1]->transform().localScale().x, 1.2f, 1e-5f);
}

class TogglesTest : public CanvasTest {};

TEST_F(TogglesTest, ToggleButtonFollowsItsToggleAndRaisesOnlyWhenSwitchedOn) {
  auto& row = Box("Tabs", *canvas, {0, 0}, {600, 100});
  auto& tab = Box("Tab", row, {0, 0}, {100, 100});
  // A second child gives the tab a sibling to be drawn over: moving to the top shows as its index
  // going from 0 to 1.
  Box("Other", row, {100, 0}, {100, 100});
  tab.gameObject().SetActive(false);
  auto* toggle = tab.gameObject().AddComponent<engine::ui::Toggle>();
  auto* look = tab.gameObject().AddComponent<ToggleButton>();
  look->focus = GameObject::Create("Focus");
  look->scaleObj = &tab;
  look->icon = &Panel("Icon", tab, {0, 0}, {50, 50});
  look->onScale = {1.1f, 1.1f, 1};
  look->onColor = Color(1, 1, 0, 1);
  look->offColor = Color(0.3f, 0.3f, 0.3f, 1);
  tab.gameObject().SetActive(true);
  int raised = 0;
  auto c = look->toggledOn.AddListener([&] { ++raised; });
  toggle->SetIsOn(true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(look->focus->activeSelf());
  EXPECT_EQ(look->icon->color(), Color(1, 1, 0, 1));
  // At 0.1 s the scale is still running. Four more frames bring it to about 0.167 s, by which time
  // it has ended and the reorder has happened.
  Step(6);
  EXPECT_EQ(tab.transform().GetSiblingIndex(), 0) << "drawn on top only once the scale has ended";
  Step(4);
  EXPECT_NEAR(tab.transform().localScale().x, 1.1f, 1e-4f);
  EXPECT_EQ(tab.transform().GetSiblingIndex(), 1);
  toggle->SetIsOn(false);
  EXPECT_EQ(raised, 1) << "switching off raises nothing";
  EXPECT_FALSE(look->focus->activeSelf());
}

TEST_F(TogglesTest, ToggleControllerRaisesAtOnceAndSwapsFacesAfterTheSlide) {
  // The haptics setting is shared state, and the controller chooses its first face from it, so it
  // has to be set before the controller's first frame.
  Haptics::Current().SetEnabled(true);
  auto* go = GameObject::Create("Haptics");
  auto& on = Box("On", *canvas, {0, 0}, {200, 80});
  auto& off = Box("Off", *canvas, {0, 0}, {200, 80});
  Box("Handle", on, {50, 0}, {60, 60});
  Box("Handle", off, {-50, 0}, {60, 60});
  auto* sw = go->AddComponent<ToggleController>();
  sw->toggleOn = &on.gameObject();
  sw->toggleOff = &off.gameObject();
  Step();
  EXPECT_TRUE(sw->toggleOn->activeSelf()) << "haptics on: the on face";
  EXPECT_FALSE(sw->toggleOff->activeSelf());
  std::vector<bool> events;
  auto c = sw->OnToggled.AddListener([&](bool v) { events.push_back(v); });
  sw->Toggle_On_Click(true);
  // Checked before any Step: listeners hear of the click at once, while the faces still have to
  // wait for the slide.
  EXPECT_EQ(events, std::vector<bool>{true});
  Step(6);  // 0.1 s
  EXPECT_NEAR(sw->onHandle->transform().localPosition().x, -50, 1e-3f) << "the handle slid to its mirror";
  EXPECT_TRUE(sw->toggleOn->activeSelf());
  Step(2);  // 0.133 s
  EXPECT_TRUE(sw->toggleOn->activeSelf()) << "the swap waits 0.15 s from the press";
  Step(2);  // 0.167 s
  EXPECT_FALSE(sw->toggleOn->activeSelf());
  EXPECT_TRUE(sw->toggleOff->activeSelf());
  // The handle is put back on the face that is now hidden, so that face starts from its proper
  // place when shown again.
  EXPECT_NEAR(sw->onHandle->transform().localPosition().x, 50, 1e-3f) << "handles back";
  Haptics::Current().SetEnabled(false);
  auto* other = GameObject::Create("Other")->AddComponent<ToggleController>();
  other->toggleOn = &on.gameObject();
  other->toggleOff = &off.gameObject();
  Step();
  EXPECT_FALSE(on.gameObject().activeSelf()) << "haptics off: the off face";
}

TEST_F(TogglesTest, SortButtonClickedTwiceIsBackClosedWithTheChoicesWhereTheyWere) {
  auto& button = Box("Sort", *canvas, {0, 0}, {300, 140});
  button.gameObject().SetActive(false);
  auto* sort = button.gameObject().AddComponent<SortButton>();
  // The choices start at different heights, 30, 40 and 0, so that closing must restore each one's
  // own place and not a common one.
  sort->azButton = &Box("AZ", button, {0, 30}, {300, 100}).gameObject();
  sort->rarityButton = &Box("Rarity", button, {0, 40}, {300, 100}).gameObject();
  sort->ratingButton = &Box("Rating", button, {0, 0}, {300, 100}).gameObject();
  sort->rarityButton->SetActive(false);
  button.gameObject().SetActive(true);
  EXPECT_EQ(sort->rect.get(), &button);
  sort->ButtonClicked();
  EXPECT_TRUE(sort->droppedDown);
  EXPECT_TRUE(sort->rarityButton->activeSelf());
  EXPECT_FLOAT_EQ(button.size().y, 340);
  // Growing by 200 and moving down by 100 keeps the top edge still: 0 + 70 before, -100 + 170
  // after, measured from the centre.
  EXPECT_FLOAT_EQ(button.transform().localPosition().y, -100);
  Step(10);
  EXPECT_NEAR(sort->azButton->transform().localPosition().y, -100, 1e-3f);
  EXPECT_NEAR(sort->rarityButton->transform().localPosition().y, 0, 1e-3f);
  sort->ButtonClicked();
  Step(10);
  EXPECT_FALSE(sort->droppedDown);
  EXPECT_FLOAT_EQ(button.size().y, 140);
  EXPECT_FLOAT_EQ(button.transform().localPosition().y, 0);
  EXPECT_NEAR(sort->azButton->transform().localPosition().y, 30, 1e-3f);
  EXPECT_NEAR(sort->rarityButton->transform().localPosition().y, 40, 1e-3f);
  EXPECT_TRUE(sort->rarityButton->activeSelf()) << "the choices stay active";
}

TEST_F(TogglesTest, HideObjectOnEnableHidesWhileEnabledAndShowsOnlyWhenAsked) {
  for (bool showOnDisable : {true, false}) {
    auto* go = GameObject::Create("Hider");
    go->SetActive(false);
    auto* hider = go->AddComponent<HideObjectOnEnable>();
    // The null entry checks that a gap in the list is skipped both when hiding and when showing.
    hider->objectsToHide = {GameObject::Create("A"), nullptr};
    hider->showOnDisable = showOnDisable;
    go->SetActive(true);
    EXPECT_FALSE(hider->objectsToHide[0]->activeSelf());
    // Disables only the component; its object stays active.
    hider->SetEnabled(false);
    EXPECT_EQ(hider->objectsToHide[0]->activeSelf(), showOnDisable);
  }
}

TEST_F(TogglesTest, TweenKillCompletesOnlyTheValueEngine) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  // Both moves are the same, 10 units in 5 s, so after one frame a position of 10 can only mean
  // the tween was completed, and one below 1 that it is still under way.
  ValueTweens::MoveLocal(a->transform(), {10, 0, 0}, 5);
  MotionTweens::MoveLocal(b->transform(), {10, 0, 0}, 5);
  auto* screen = GameObject::Create("Screen");
  screen->AddComponent<TweenKill>();
  Destroy(screen);
  // Destroy takes effect with the frame, so the TweenKill acts during this Step.
  Step();
  EXPECT_EQ(a->transform().localPosition().x, 10) << "completed";
  EXPECT_EQ(ValueTweens::runningCount(), 0);
  EXPECT_LT(b->transform().localPosition().x, 1);
  EXPECT_EQ(MotionTweens::runningCount(), 1);
}

TEST_F(TogglesTest, DragHandlerForwardsTheEndOfADrag) {
  auto& view = Panel("View", *canvas, {0, 0}, {300, 300});
  auto* scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
  // The content is three times as wide as the view, which leaves it room to scroll sideways.
  scroll->SetContent(&Box("Content", view, {0, 0}, {900, 300}));
  auto* handler = view.gameObject().AddComponent<DragHandler>();
  int ended = 0;
  auto c = handler->onEndDrag.AddListener([&] { ++ended; });
  DragPointer(Centre, Centre + Vector2(100, 0));
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace slamvik::testing
