// Small interface behaviours: relays of show, hide, animation events and taps; the aspect
// fit; text sizing; self-destruction; one tap per showing; the empty components.
#include "src/shell/ui/small_behaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "src/shell/ui/ui_sound.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

class SmallBehavioursTest : public CanvasTest {};

TEST_F(SmallBehavioursTest, FontSetterSizesLongTextsItself) {
  struct Case {
    std::string text;
    bool bestFit;
    int size;
  } cases[] = {
      {"ABCDEFGHIJKLMNOP", false, 33},  // exactly 16
      {"ABCDEFGHIJKLMNO", true, 20},    // 15
      {"", true, 20},
      {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", true, 20},  // 15 characters in 30 bytes
  };
  // The limit lies between 15 and 16 characters: up to 15 the label is fitted to its box and keeps
  // its size of 20, from 16 on it gets a fixed 33. The accented case shows that characters are
  // counted, since its 30 bytes would otherwise pass for a long text.
  for (const Case& c : cases) {
    auto* label = Box("Name", *canvas, {0, 0}, {300, 50}).gameObject().AddComponent<ui::Text>();
    label->SetFontSize(20);
    label->SetText(c.text);
    label->gameObject().AddComponent<FontSetter>();
    Step();
    EXPECT_EQ(label->resizeTextForBestFit(), c.bestFit) << c.text;
    EXPECT_EQ(label->fontSize(), c.size) << c.text;
  }
}

TEST_F(SmallBehavioursTest, AspectRatioAdjusterMatchesLongScreensToTheHeight) {
  struct Case {
    int w, h;
    bool wide;
    float match;
  } cases[] = {{1080, 1920, false, 0}, {1080, 2340, true, 1}, {2340, 1080, true, 1}, {1920, 1440, false, 0}};
  // The longer side is divided by the shorter, so turning the screen changes nothing: 2340 / 1080
  // is about 2.17 both ways and counts as wide, while 1920 / 1080 is about 1.78 and 1920 / 1440
  // about 1.33, and neither does. The canvas starts at a match of 0.5, so both 0 and 1 must come
  // from the adjuster.
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    auto& root = MakeCanvas("Fit", 0.5f);
    root.gameObject().SetActive(false);
    auto* fit = root.gameObject().AddComponent<AspectRatioAdjuster>();
    root.gameObject().SetActive(true);
    EXPECT_EQ(fit->wideAspect, c.wide) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit->canvasScaler->matchWidthOrHeight(), c.match);
  }
}

TEST_F(SmallBehavioursTest, SelfDestructAfterItsTimeOrNever) {
  Ref<GameObject> timed = GameObject::Create("Timed");
  timed->AddComponent<SelfDestruct>();
  Ref<GameObject> never = GameObject::Create("Never");
  // Inactive while the time is set to 0, so that the component wakes with that value and not with
  // its default.
  never->SetActive(false);
  never->AddComponent<SelfDestruct>()->selfdestruct_in = 0;
  never->SetActive(true);
  // The default time is 4 s, so the object is still there at 3.9 and gone at 4.1.
  StepSeconds(3.9f);
  EXPECT_TRUE(timed);
  StepSeconds(0.2f);
  EXPECT_FALSE(timed) << "4 s of game time";
  StepSeconds(10);
  EXPECT_TRUE(never);
  Ref<GameObject> animated = GameObject::Create("Animated");
  animated->AddComponent<SelfDestructAnimator>()->CallByName("SelfDestruct");
  Step();
  EXPECT_FALSE(animated);
}

TEST_F(SmallBehavioursTest, ResetButtonTakesOneTapPerShowing) {
  auto& button = MakeButton("Claim", *canvas, {0, 0}, {200, 100});
  auto* reset = button.gameObject().AddComponent<ResetButton>();
  int taps = 0;
  auto c = button.onClick.AddListener([&] { ++taps; });
  Click(Centre);
  Click(Centre);
  EXPECT_EQ(taps, 1);
  // Hiding and showing is what arms the button again; without it the second click above was
  // swallowed.
  button.gameObject().SetActive(false);
  button.gameObject().SetActive(true);
  Click(Centre);
  EXPECT_EQ(taps, 2) << "shown again: usable again";
  EXPECT_EQ(reset->btn.get(), &button);
}

TEST_F(SmallBehavioursTest, RelaysOfShowHideAnimationEventsAndTaps) {
  std::vector<bool> tracked;
  int anchors = 0, triggered = 0;
  std::vector<std::string> sounds;
  ScopedConnection s = ui_sound::played().Subscribe([&](const std::string& n) { sounds.push_back(n); });
  ScopedConnection a = Anchor::OnAnchorEnabled().Subscribe([&](GameObject&) { ++anchors; });
  auto* go = GameObject::Create("Relays");
  // Everything is attached while the object is inactive, so that the one activation below reaches
  // the listeners and finds the button and overlay already set.
  go->SetActive(false);
  auto* tracker = go->AddComponent<GO_Tracker>();
  auto c1 = tracker->OnEnabled.AddListener([&](bool on) { tracked.push_back(on); });
  go->AddComponent<Anchor>();
  auto* listener = go->AddComponent<AnimatorEventListener>();
  auto c2 = listener->OnAnimationEventTriggered.AddListener([&] { ++triggered; });
  auto* flag = go->AddComponent<FlagID>();
  flag->button = go->AddComponent<ui::Button>();
  auto* end = go->AddComponent<EndGameAnimationController>();
  end->overlay = GameObject::Create("Overlay");
  end->overlay->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(end->overlay->activeSelf()) << "shown with the end-game animation";
  end->hide();
  EXPECT_FALSE(end->overlay->activeSelf());
  Step();
  // Animation events arrive by method name, so the test calls the handler the same way.
  listener->CallByName("Anim_Trigger");
  flag->button->onClick.Invoke();
  go->SetActive(false);
  EXPECT_EQ(tracked, (std::vector<bool>{true, false}));
  EXPECT_EQ(anchors, 1);
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"Press"});
}

TEST_F(SmallBehavioursTest, TheEmptyComponentsDoNothing) {
  auto* go = GameObject::Create("Carried");
  go->AddComponent<UI_Decal>()->Refresh(true);
  go->AddComponent<NewBehaviourScript>();
  go->AddComponent<Flag>()->flagIDNumber = 7;
  auto* draft = go->AddComponent<DraftPanel>();
  draft->CallByName("PanelAnimationFinished");
  Step(3);
  // Exactly the four components added above: none has removed itself or added another, and the
  // Transform is not counted.
  EXPECT_EQ(go->GetComponents<Component>().size(), 4u);
}

}  // namespace
}  // namespace slamvik::testing
