// Popups, panels and waits: the opener's timings and eases, the kept close of the waits, the
// cancel input, the server wait and the small panel helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "src/shell/ui/panel_opener.h"
#include "src/shell/ui/panel_widgets.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/shell/ui/ui_sound.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/shell/ui/waiting_panel_controller.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

using engine::ui::CanvasGroup;

// Counts the interface sounds asked for while it lives.
struct SoundLog {
  SoundLog() : connection(ui_sound::played().Subscribe([this](const std::string& n) { names.push_back(n); })) {}
  std::vector<std::string> names;
  // Declared after names, so it is destroyed first. The callback writes to names and must be
  // disconnected before that list is gone.
  engine::ScopedConnection connection;
};

// Builds a popup whose fields are set before it wakes. The sound log belongs to the fixture and so
// exists before the opener does, which lets a test claim that an opening was silent.
class PanelOpenerTest : public CanvasTest {
 protected:
  // A popup: the opener's own rectangle at (200, 100) from the centre, a background and a
  // body under it. The opener is woken (and opens) when the object is activated.
  PanelOpener& MakeOpener(bool withGroup, float fadeTime, bool useScale = true, bool activate = true) {
    auto& root = Box("Popup", *canvas, {200, 100}, {400, 300});
    root.gameObject().SetActive(false);
    auto& background = Box("Background", root, {0, 0}, {1920, 1080});
    auto& body = Box("Body", root, {0, 0}, {400, 300});
    auto* opener = root.gameObject().AddComponent<PanelOpener>();
    opener->backgroundPanel = &background.gameObject();
    opener->mainPanel = &body.gameObject();
    // The canvas group decides whether there is a fade at all; without one the opener sets its
    // fadeTime to 0.
    if (withGroup) opener->backgroundCanvasGroup = background.gameObject().AddComponent<CanvasGroup>();
    opener->fadeTime = fadeTime;
    opener->useScale = useScale;
    opener->transitionTime = 1;
    opener->slideFrom = {0, -500};
    // Hidden beforehand, so finding it active later proves that the opening switched it on.
    background.gameObject().SetActive(false);
    // Activation opens the popup. Passing activate as false gives a test the chance to turn
    // openOnEnable off first.
    if (activate) root.gameObject().SetActive(true);
    return *opener;
  }
  // World coordinates, because slideFrom and _startPosition are compared in world space.
  static Vector3 BodyPos(PanelOpener& o) { return o.mainPanel->transform().position(); }
  static float BodyScale(PanelOpener& o) { return o.mainPanel->transform().localScale().x; }
  SoundLog sounds;
};

TEST_F(PanelOpenerTest, OpeningFadesThenScalesWhileTheBodySlidesAtOnce) {
  PanelOpener& o = MakeOpener(true, 0.5f);
  Vector3 start = o._startPosition;
  // The centre lies at 960 and the popup 200 to the right of it, which gives 1160.
  EXPECT_NEAR(start.x, 960 + 200, 1e-3f) << "the opener's own world position, taken at creation";
  EXPECT_TRUE(o.panelOpen);
  EXPECT_TRUE(o.backgroundPanel->activeSelf());
  EXPECT_FLOAT_EQ(o.backgroundCanvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(BodyScale(o), 0) << "grows from the closed scale";
  EXPECT_EQ(BodyPos(o), Vector3(0, -500, 0)) << "placed at slideFrom";
  Step(15);  // 0.25 s
  EXPECT_NEAR(o.backgroundCanvasGroup->alpha(), 0.5f, 0.02f) << "a linear fade";
  EXPECT_FLOAT_EQ(BodyScale(o), 0) << "the scale waits out the fade";
  // The slide has run 0.25 s of its 1 s. Out-circ gives the square root of 1 - 0.75 squared there,
  // about 0.66 of the way.
  float slid = EaseValue(Ease::OutCirc, 0.25f);
  EXPECT_NEAR(BodyPos(o).y, -500 + (start.y + 500) * slid, 0.5f) << "out-circ slide, no delay";
  // One second in all. The fade took the first half, so the scale has run for 0.5 s and stands at
  // about 0.87.
  Step(45);  // 1 s
  EXPECT_FLOAT_EQ(o.backgroundCanvasGroup->alpha(), 1);
  EXPECT_NEAR(BodyScale(o), EaseValue(Ease::OutCirc, 0.5f), 0.01f);
  // Frame 91 lies just past 1.5 s, where the delayed scale, the last part of the opening, ends.
  Step(31);
  EXPECT_FLOAT_EQ(BodyScale(o), 1);
  EXPECT_NEAR((BodyPos(o) - start).magnitude(), 0, 1e-3f);
}

TEST_F(PanelOpenerTest, WithoutACanvasGroupTheBackgroundSwitchesAtOnceAndNothingWaits) {
  PanelOpener& o = MakeOpener(false, 0.5f);
  EXPECT_FLOAT_EQ(o.fadeTime, 0) << "no group, no fade";
  EXPECT_TRUE(o.backgroundPanel->activeSelf());
  // Half a second of scaling gives about 0.87. Had the 0.5 s set by the test still counted as a
  // delay, the scale would be 0 here.
  Step(30);
  EXPECT_NEAR(BodyScale(o), EaseValue(Ease::OutCirc, 0.5f), 0.01f) << "the scale starts without delay";
  o.BTN_ClosePanel();
  EXPECT_FALSE(o.backgroundPanel->activeSelf()) << "closed at once";
  EXPECT_FALSE(o.panelOpen);
  // The list holds nothing but the close's sound, so the opening played none.
  EXPECT_EQ(sounds.names, std::vector<std::string>{"PopDown"});
}

TEST_F(PanelOpenerTest, AUserCloseDuringTheFadeInIsIgnoredAndWorksAfterIt) {
  PanelOpener& o = MakeOpener(true, 0.5f);
  // Ten of the fade's 30 frames, so the close below falls within the fade-in.
  Step(10);
  o.BTN_ClosePanel();
  EXPECT_TRUE(o.panelOpen);
  EXPECT_TRUE(sounds.names.empty());
  // With the ten before, 100 frames pass, more than the 91 a full opening needs. A close that had
  // been remembered would have run by now.
  Step(90);  // the whole opening is over
  EXPECT_TRUE(o.backgroundPanel->activeSelf()) << "the ignored close is not kept";
  o.BTN_ClosePanel();
  EXPECT_FALSE(o.panelOpen);
  EXPECT_FLOAT_EQ(BodyScale(o), 1) << "the close starts from the open scale";
  Step(15);
  EXPECT_NEAR(o.backgroundCanvasGroup->alpha(), 0.5f, 0.02f);
  // In-circ starts slowly: a quarter of the way through only about 0.03 is gone, so the scale is
  // still near 0.97.
  EXPECT_NEAR(BodyScale(o), 1 - EaseValue(Ease::InCirc, 0.25f), 0.01f) << "in-circ, no delay";
  // That makes 65 frames since the close, past both the 30 of the fade and the 60 of the slide and
  // scale.
  Step(50);
  EXPECT_FALSE(o.backgroundPanel->activeSelf()) << "deactivated when the fade out ends";
  EXPECT_TRUE(o.mainPanel->activeSelf()) << "the body itself is never deactivated";
  EXPECT_EQ(BodyPos(o), Vector3(0, -500, 0));
  EXPECT_FLOAT_EQ(BodyScale(o), 0);
  // Two presses, one sound: the ignored press must not click either.
  EXPECT_EQ(sounds.names.size(), 1u);
}

TEST_F(PanelOpenerTest, WithoutScaleTheBodyOnlySlides) {
  PanelOpener& o = MakeOpener(true, 0.2f, /*useScale=*/false);
  EXPECT_EQ(o.targetScale, Vector3(1, 1, 1));
  // Samples the scale from the moment of opening to 50 frames later, across the fade and most of
  // the slide, so even a brief scaling would be caught.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(BodyScale(o), 1);
    Step(10);
  }
}

TEST_F(PanelOpenerTest, AWaitsCloseDuringTheFadeInIsDoneWhenTheFadeEnds) {
  PanelOpener& o = MakeOpener(true, 0.5f);
  Step(10);
  // Differs from BTN_ClosePanel, which drops a close during the fade-in: this one remembers it and
  // carries it out when the fade is over.
  o.CloseWhenFadedIn();
  EXPECT_TRUE(o.panelOpen) << "not during the fade";
  // Frame 35 is five past the end of the fade-in, so the kept close has begun. The 35 frames after
  // it cover the 30 of the fade-out.
  Step(25);
  EXPECT_FALSE(o.panelOpen) << "closed as the fade-in ended";
  Step(35);
  EXPECT_FALSE(o.backgroundPanel->activeSelf()) << "the overlay does not stay up";
  EXPECT_EQ(sounds.names, std::vector<std::string>{"PopDown"});
}

TEST_F(PanelOpenerTest, AnOpenDropsAKeptClose) {
  PanelOpener& o = MakeOpener(true, 0.5f);
  Step(10);
  o.CloseWhenFadedIn();
  // The later call wins: an open made while a close is kept cancels it, otherwise the popup would
  // shut right after it was asked for.
  o.BTN_OpenPanel();
  EXPECT_FALSE(o.closeKept());
  Step(60);
  EXPECT_TRUE(o.panelOpen);
  EXPECT_TRUE(o.backgroundPanel->activeSelf());
}

TEST_F(PanelOpenerTest, TheWaitingOverlayOpensAndClosesThroughItsOpener) {
  PanelOpener& o = MakeOpener(true, 0.5f, true, false);
  // Set before activation, since activation is what would open the panel.
  o.openOnEnable = false;
  o.gameObject().SetActive(true);
  auto* waiting = o.gameObject().AddComponent<WaitingPanelController>();
  waiting->panelOpener = &o;
  EXPECT_EQ(WaitingPanelController::Current(), waiting);
  EXPECT_FALSE(o.panelOpen) << "openOnEnable off";
  waiting->StartWaiting();
  Step(5);
  waiting->StopWaiting();  // an advert answering within the fade
  // The stop came at frame 5, is kept until the fade-in ends at frame 30, and the fade-out then
  // ends near frame 60, within the 65 stepped.
  Step(60);
  EXPECT_FALSE(o.backgroundPanel->activeSelf());
  EXPECT_EQ(sounds.names, std::vector<std::string>{"PopDown"}) << "the overlay's close sounds too";
}

class PopupPanelTest : public UiTest {
 protected:
  PopupPanelController& MakePopup(const std::string& name, bool initial) {
    auto* go = GameObject::Create(name + "Controller");
    // InitialState is applied on activation, so the object stays inactive until the panel and the
    // flag are set.
    go->SetActive(false);
    auto* popup = go->AddComponent<PopupPanelController>();
    popup->PanelObject = GameObject::Create(name);
    popup->InitialState = initial;
    popup->CancelAxis = "Cancel";
    go->SetActive(true);
    return *popup;
  }
  // The key is queued, not applied at once; a frame has to be stepped before a popup can see it.
  static void HoldEscape(bool down) { engine::Input::QueueKey(engine::KeyCode::Escape, down); }
};

TEST_F(PopupPanelTest, StateSwitchesThePanelItsCompanionsAndTheBehaviours) {
  PopupPanelController& p = MakePopup("Panel", false);
  EXPECT_FALSE(p.PanelObject->activeSelf()) << "hidden at creation";
  auto* companion = GameObject::Create("Companion");
  auto* behaviour = GameObject::Create("Behaviour")->AddComponent<PanelSlider>();
  // The null entries show that gaps in either list are passed over.
  p.EnabledObjects = {companion, nullptr};
  p.DisableBehaviours = {behaviour, nullptr};
  p.ShowPanel();
  EXPECT_TRUE(p.CurrentState());
  EXPECT_TRUE(p.PanelObject->activeSelf());
  EXPECT_TRUE(companion->activeSelf());
  // Behaviours run opposite to the panel: off while it is shown, on again when it is hidden.
  EXPECT_FALSE(behaviour->enabled());
  p.HidePanel();
  EXPECT_FALSE(p.PanelObject->activeSelf()) << "no trigger: hidden at once";
  EXPECT_TRUE(behaviour->enabled());
  p.TogglePanel();
  EXPECT_TRUE(p.CurrentState());
}

TEST_F(PopupPanelTest, HoldingCancelClosesOnceAndNeedsRestBeforeClosingAgain) {
  PopupPanelController& first = MakePopup("First", true);
  PopupPanelController& second = MakePopup("Second", true);
  // A popup reacts to cancel only after it has seen the axis at rest once. Without this frame the
  // press below would be ignored.
  Step();  // both see the axis at rest: armed
  HoldEscape(true);
  Step();
  EXPECT_FALSE(first.CurrentState()) << "one press closes each armed popup";
  EXPECT_FALSE(second.CurrentState());
  // Shown again while the key is still down. If the held key counted as a new press, the popup
  // would close again on the next frame.
  first.ShowPanel();
  Step(5);
  EXPECT_TRUE(first.CurrentState()) << "still held: not armed again";
  // Releasing takes a frame of its own, because the rest must be seen before the next press can
  // count.
  HoldEscape(false);
  Step();
  HoldEscape(true);
  Step();
  EXPECT_FALSE(first.CurrentState()) << "rest, then a new press";
}

// ---- the server wait ----

class WaitForServerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* go = GameObject::Create("WaitForServer");
    wait = go->AddComponent<WaitForServer>();
    popupController = &MakePopupController();
    wait->popupPanelController = popupController;
  }
  PopupPanelController& MakePopupController() {
    // Inactive until PanelObject is set. InitialState is left at its default, and the panel is
    // expected to show only through a wait.
    auto* go = GameObject::Create("WaitPopup");
    go->SetActive(false);
    auto* p = go->AddComponent<PopupPanelController>();
    p->PanelObject = GameObject::Create("WaitPopupPanel");
    go->SetActive(true);
    return *p;
  }
  // Frames until `waiting` clears, in seconds.
  float WaitLength() {
    // Steps of a millisecond make the measured length fine enough for the bounds in the test. The
    // limit of 100000 frames, or 100 s, ends the loop if the flag never clears.
    int frames = 0;
    while (wait->waiting && frames < 100000) {
      Step(1, 0.001f);
      ++frames;
    }
    return frames * 0.001f;
  }
  WaitForServer* wait = nullptr;
  PopupPanelController* popupController = nullptr;
};

TEST_F(WaitForServerTest, WaitsADrawnTimeWithinTheBoundsOrTheirDefaults) {
  struct Case {
    float min, max, lo, hi;
  } cases[] = {{-1, -1, 0.2f, 1.1f}, {0, 5, 0.2f, 5}, {0.5f, 0.5f, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    // The length is random, so each pair of bounds is drawn eight times. The 0.002 s of slack
    // below is two frames.
    for (int i = 0; i < 8; ++i) {
      wait->Wait(c.min, c.max);
      EXPECT_TRUE(wait->waiting);
      EXPECT_TRUE(popupController->CurrentState()) << "the popup shows while waiting";
      float seconds = WaitLength();
      EXPECT_GE(seconds, c.lo - 0.002f) << c.min << "/" << c.max;
      EXPECT_LE(seconds, c.hi + 0.002f) << c.min << "/" << c.max;
      EXPECT_FALSE(popupController->CurrentState());
    }
  }
}

TEST_F(WaitForServerTest, OneInstanceKeptAcrossLoads) {
  EXPECT_EQ(WaitForServer::Current(), wait);
  EXPECT_EQ(wait->gameObject().scene()->name(), SceneManager::KeptSceneName);
  // A Ref reads as false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<WaitForServer>();
  Step();
  EXPECT_FALSE(copy) << "a later copy destroys its own object";
  EXPECT_EQ(WaitForServer::Current(), wait);
}

TEST_F(WaitForServerTest, TwoWaitsInARowRunEachActionOnceInCallOrderWhenTheLastEnds) {
  std::vector<int> calls;
  wait->Wait(0.5f, [&] { calls.push_back(1); });
  Step(10);
  // Replaces the running wait but keeps its action. The end moves from 0.5 s to 0.167 + 0.5, about
  // 0.67 s after the start.
  wait->Wait(0.5f, [&] { calls.push_back(2); });
  EXPECT_TRUE(popupController->CurrentState());
  // About 0.62 s in: past the end of the first wait, short of the second, so nothing may have run
  // yet.
  StepSeconds(0.45f);
  EXPECT_TRUE(calls.empty()) << "the first wait was replaced: its end does not come";
  EXPECT_TRUE(wait->waiting);
  StepSeconds(0.1f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "the paid grant of the first is not lost";
  StepSeconds(1);
  EXPECT_EQ(calls.size(), 2u) << "once each";
  // A wait without an action. The two earlier ones must have been removed when they ran, or they
  // would run again here.
  wait->Wait(0.1f);
  StepSeconds(0.2f);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WaitForServerTest, TheWaitIsInGameTime) {
  wait->Wait(0.3f);
  Time::SetTimeScale(0);
  // More than three times the wait passes in frames while the game clock stands still, so the wait
  // must not advance.
  StepSeconds(1);
  EXPECT_TRUE(wait->waiting);
  Time::SetTimeScale(1);
  StepSeconds(0.35f);
  EXPECT_FALSE(wait->waiting);
}

// ---- small helpers ----

class PanelHelpersTest : public UiTest {};

TEST_F(PanelHelpersTest, PanelControllerShowsOnlyTheIndexedPanel) {
  auto* pc = GameObject::Create("Panels")->AddComponent<PanelController>();
  for (int i = 0; i < 3; ++i) pc->panels.push_back(GameObject::Create("P" + std::to_string(i)));
  // An empty slot at index 3. Selecting it hides the three real panels and shows nothing, as does
  // the index -1.
  pc->panels.push_back(nullptr);
  struct Case {
    int index;
    std::vector<bool> shown;
  } cases[] = {
      {1, {false, true, false}}, {-1, {false, false, false}}, {3, {false, false, false}}, {0, {true, false, false}}};
  for (const Case& c : cases) {
    pc->SetPanel(c.index);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pc->panels[i]->activeSelf(), c.shown[i]) << c.index << " " << i;
  }
}

TEST_F(PanelHelpersTest, DelayRewardButtonIsUsableOnTheFirstFrameAfterTheDelay) {
  auto* go = GameObject::Create("Delay");
  auto* d = go->AddComponent<DelayRewardButton>();
  d->button = go->AddComponent<engine::ui::Button>();
  d->waitingPanel = GameObject::Create("Waiting");
  d->delay = 3;
  d->StartDelay();
  EXPECT_FALSE(d->button->interactable());
  EXPECT_TRUE(d->waitingPanel->activeSelf());
  // 0.25 has an exact binary form, so twelve steps add up to 3 without rounding and the test
  // really hits the boundary.
  Step(12, 0.25f);  // exactly 3 s: not yet
  EXPECT_FALSE(d->button->interactable()) << "strictly after the delay";
  Step(1, 0.01f);
  EXPECT_TRUE(d->button->interactable());
  EXPECT_FALSE(d->waitingPanel->activeSelf());
}

TEST_F(PanelHelpersTest, SpecialOfferCheckerShowsTheAreaOnlyWithAnActiveOffer) {
  for (bool anyActive : {true, false}) {
    auto* area = GameObject::Create("Offers");
    // The checker is given only the container, so it must find the area to hide as the container's
    // parent.
    auto* container = GameObject::Create("Container", &area->transform());
    // With anyActive true only the last of the three offers is on, so a checker that looked at the
    // first child alone would fail.
    for (int i = 0; i < 3; ++i) GameObject::Create("Offer", &container->transform())->SetActive(anyActive && i == 2);
    auto* go = GameObject::Create("Checker");
    go->SetActive(false);
    auto* checker = go->AddComponent<SpecialOfferChecker>();
    checker->container = container;
    checker->toggle = GameObject::Create("OffersTab");
    go->SetActive(true);
    EXPECT_EQ(area->activeSelf(), anyActive);
    EXPECT_EQ(checker->toggle->activeSelf(), anyActive);
  }
}

TEST_F(PanelHelpersTest, NotificationIconShowsTheStoredCountAndStoresChanges) {
  // The count is stored under the name of the icon object, which is why the same text names both.
  Preferences::SetInt("NewPlayersBadge", 2);
  auto* go = GameObject::Create("Icon");
  go->SetActive(false);
  auto* icon = go->AddComponent<NotificationIcon>();
  icon->icon = GameObject::Create("NewPlayersBadge");
  icon->label = GameObject::Create("Label")->AddComponent<engine::ui::Text>();
  icon->btn = go->AddComponent<engine::ui::Button>();
  go->SetActive(true);
  EXPECT_TRUE(icon->icon->activeSelf());
  EXPECT_EQ(icon->label->text(), "2");
  // The argument is a change, not a new total: 2 - 2 = 0, and a count of zero hides the icon.
  icon->UpdateCount(-2);
  EXPECT_FALSE(icon->icon->activeSelf());
  EXPECT_EQ(icon->label->text(), "0");
  // The fallback of -1 tells a stored 0 from a key that was deleted.
  EXPECT_EQ(Preferences::GetInt("NewPlayersBadge", -1), 0);
  int acknowledged = 0;
  auto c = icon->OnAcknowledged.AddListener([&] { ++acknowledged; });
  // Invokes the button's event as a click would, so this also checks that the icon connected
  // itself to the button on activation.
  icon->btn->onClick.Invoke();
  EXPECT_EQ(acknowledged, 1);
  EXPECT_EQ(icon->count, 0) << "acknowledging does not reset the count";
}

TEST_F(PanelHelpersTest, PanelAnimatorForwardsAnimationMoments) {
  auto* a = GameObject::Create("Animated")->AddComponent<PanelAnimator>();
  int in = 0, out = 0;
  auto c1 = a->OnMenuTransitionIn.AddListener([&] { ++in; });
  auto c2 = a->OnMenuTransitionOut.AddListener([&] { ++out; });
  // The event is chosen by the method's name as text. The counts of one and two differ so that a
  // mix-up of in and out would show.
  a->CallByName("MenuTransitionIn");
  a->CallByName("MenuTransitionOut");
  a->CallByName("MenuTransitionOut");
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 2);
}

}  // namespace
}  // namespace slamvik::testing
