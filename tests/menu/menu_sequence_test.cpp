// The guided walk over two menu controls: it waits for each to show, puts the spotlight over
// it with the hint and the hand, forwards the spotlight's tap to the control, and at the end
// hides the spotlight and moves the first-run stage on.

#include "src/menu/menu_sequence.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/menu/cutout_button_controller.h"
#include "src/profile/new_user_stage_controller.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// The spotlight is put together by hand from bare rects instead of a layout, so the test depends
// only on the fields that MenuSequence and CutoutButtonController use. The stage controller is
// there to show when the walk reports its end.
class MenuSequenceTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    canvas = &ui::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<ui::Canvas>();
    auto& cutoutRoot = ui::RectTransform::Create("Cutout", &canvas->transform());
    cutout = cutoutRoot.gameObject().AddComponent<CutoutButtonController>();
    // The frame has to stay the first child created under the cutout, because Frame() finds it by
    // index 0.
    auto& frame = ui::RectTransform::Create("Frame", &cutoutRoot.transform());
    frame.gameObject().AddComponent<ui::Image>();
    cutout->button = frame.gameObject().AddComponent<ui::Button>();
    // Hidden at the start, so finding it active later proves that the walk turned it on.
    frame.gameObject().SetActive(false);
    auto& hint = ui::RectTransform::Create("Hint", &cutoutRoot.transform());
    cutout->hintObject = &hint.gameObject();
    cutout->hintLabel = hint.gameObject().AddComponent<ui::Text>();
    cutout->tapHand = &ui::RectTransform::Create("TapHand", &cutoutRoot.transform()).gameObject();
    cutout->dragHand = &ui::RectTransform::Create("DragHand", &cutoutRoot.transform()).gameObject();
    sequence = GameObject::Create("Walk")->AddComponent<MenuSequence>();
    sequence->cutoutButtonController = cutout;
    stages = GameObject::Create("Stages")->AddComponent<NewUserStageController>();
  }
  // Targets hang under the same canvas as the spotlight, which lets the test compare the positions
  // of the two directly.
  ui::RectTransform& Target(const char* name, Vector2 at, Vector2 size) {
    auto& rect = ui::RectTransform::Create(name, &canvas->transform());
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return rect;
  }
  GameObject& Frame() const { return cutout->transform().GetChild(0)->gameObject(); }

  ui::RectTransform* canvas = nullptr;
  CutoutButtonController* cutout = nullptr;
  MenuSequence* sequence = nullptr;
  NewUserStageController* stages = nullptr;
};

TEST_F(MenuSequenceTest, TwoTargetsAreWalkedInOrderAndTheStageMovesOnAtTheEnd) {
  auto& play = Target("Play", {-200, 100}, {300, 120});
  auto& card = Target("Card", {250, -50}, {160, 220});
  // The second target begins hidden, so the walk has to wait for it after the first tap.
  card.gameObject().SetActive(false);
  auto* playButton = play.gameObject().AddComponent<ui::Button>();
  int playClicks = 0;
  (void)playButton->onClick.AddListener([&] { ++playClicks; });
  std::vector<SceneFocus> steps(2);
  // The first step names a button to forward the tap to and gets the tap hand. The second has no
  // button but gives its object in the next field, and gets the drag hand. The two vectors place
  // the hint and the hand relative to the target.
  steps[0] = {"Play", &play.gameObject(), playButton, {}, "Tap to play", {0, 150, 0}, {60, -40, 0}};
  steps[1] = {"Card", &card.gameObject(), {}, &card.gameObject(), "Drag the card", {0, -200, 0}, {0, 0, 0}};
  stages->currentUserStage = NewUserStage::TutorialCompleted;
  sequence->Run(steps, NewUserStage::FirstGameComplete, true);
  Step(1);

  ASSERT_EQ(sequence->currentStep, 0);
  EXPECT_TRUE(Frame().activeSelf());
  auto& frameRect = ui::RectTransform::Of(Frame());
  EXPECT_NEAR(Frame().transform().position().x, play.transform().position().x, 0.01f);
  EXPECT_NEAR(Frame().transform().position().y, play.transform().position().y, 0.01f);
  // The margin is added once to each side length, not once per edge: 300 + 50 = 350 and 120 + 50 =
  // 170.
  EXPECT_NEAR(frameRect.sizeDelta().x, 350, 0.01f) << "the target and a margin of 50";
  EXPECT_NEAR(frameRect.sizeDelta().y, 170, 0.01f);
  EXPECT_EQ(cutout->hintLabel->text(), "Tap to play");
  EXPECT_TRUE(cutout->hintObject->activeSelf());
  EXPECT_TRUE(cutout->tapHand->activeSelf());
  EXPECT_FALSE(cutout->dragHand->activeSelf());
  EXPECT_NEAR(cutout->tapHand->transform().position().x, play.transform().position().x + 60, 0.01f);
  Step(30);
  EXPECT_EQ(sequence->currentStep, 0) << "waits for the spotlight's tap";

  // The tap is made on the spotlight's button, not on the control, and has to be passed on within
  // the same call, as no frame runs before the check.
  cutout->button->onClick.Invoke();
  EXPECT_EQ(playClicks, 1) << "the tap reaches the control";
  Step(30);
  // currentStep moves on only when the next target is showing, so it still reads 0 although the
  // first step has been tapped.
  EXPECT_EQ(sequence->currentStep, 0) << "the card is not shown yet";
  card.gameObject().SetActive(true);
  // Forty frames are about 0.67 s at 60 frames a second, enough to take in one check wherever the
  // interval stood when the card appeared.
  Step(40);  // checked every 0.5 s
  ASSERT_EQ(sequence->currentStep, 1);
  EXPECT_NEAR(Frame().transform().position().x, card.transform().position().x, 0.01f);
  EXPECT_TRUE(cutout->dragHand->activeSelf());
  EXPECT_FALSE(cutout->tapHand->activeSelf());
  EXPECT_FALSE(Frame().GetComponent<ui::Image>()->raycastTarget()) << "a drag passes through";
  // The new stage is set after the last step, never along the way.
  EXPECT_EQ(stages->currentUserStage, NewUserStage::TutorialCompleted);

  // A listener left over from the first step would raise playClicks to 2 here.
  cutout->button->onClick.Invoke();
  EXPECT_EQ(playClicks, 1) << "the first step's listener went with it";
  Step(3);
  // An index of -1 marks a walk that is not running.
  EXPECT_EQ(sequence->currentStep, -1);
  EXPECT_FALSE(Frame().activeSelf());
  EXPECT_EQ(stages->currentUserStage, NewUserStage::FirstGameComplete);
}

}  // namespace
}  // namespace slamvik::testing
