// The transition overlay frame by frame (60 frames a second): the wipe, the logo, the load
// at the end, the shortcuts of a covering overlay, and the close from the other edge.

#include "src/shell/main_scene_loader.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tests/shell/scene_flow_fixture.h"

namespace slamvik::testing {
namespace {

// Starts each test on the menu with its overlay still covering the screen. Tests that need a full
// wipe call Uncover first, since a covering overlay takes a shortcut.
class OverlayTest : public SceneFlowTest {
 protected:
  void SetUp() override {
    SceneFlowTest::SetUp();
    SceneManager::LoadScene(MenuSceneName);
    overlay = MainSceneLoader::Current();
    ASSERT_TRUE(overlay);
    log.clear();
  }
  // An overlay that has closed: wipe empty, logo at zero, hidden.
  void Uncover() {
    // The close needs 0.3 s for the logo and 0.2 s for the wipe, so 0.6 s leaves a margin of six
    // frames.
    overlay->CloseScenetransition();
    StepSeconds(0.6f);
    ASSERT_FALSE(overlay->gameObject().activeSelf());
  }
  // 1 is a fully covered screen and 0 an open one.
  float Fill() const { return overlay->slider->fillAmount(); }
  // Reads x alone as the logo's size.
  float Logo() const { return overlay->logo->transform().localScale().x; }
  Ref<MainSceneLoader> overlay;
};

TEST_F(OverlayTest, AtCreationItCoversTheScreenAndAsksForThreeHundredFramesASecond) {
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Logo(), 1.0f);
  EXPECT_EQ(Application::targetFrameRate(), 300);
  // The frame counts in the tests below rest on these two times: 0.2 s is 12 frames and 0.3 s is
  // 18.
  EXPECT_EQ(overlay->swipeTime, 0.2f);
  EXPECT_EQ(overlay->logoTime, 0.3f);
}

// 0.2 s of wipe (12 frames), 0.3 s of logo (18 frames), the load at the end of the frame in
// which the logo is full.
TEST_F(OverlayTest, AChangeWipesForAFifthOfASecondThenGrowsTheLogoThenLoads) {
  Uncover();
  int saves = 0;
  ScopedConnection c = MainSceneLoader::BeforeSceneChange.Subscribe([&] { ++saves; });
  overlay->LoadScene("Target");
  // Checked before any frame is stepped, so the subscribers must run inside LoadScene.
  EXPECT_EQ(saves, 1) << "the record is saved before anything else";
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_TRUE(overlay->loading);
  // Opening fills from origin 0 and closing uses origin 1, which makes the wipe leave by the
  // opposite edge.
  EXPECT_EQ(overlay->slider->fillOrigin(), 0);
  Step(6);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  EXPECT_EQ(Logo(), 0.0f);
  Step(6);
  EXPECT_EQ(Fill(), 1.0f);
  // Nine of the logo's 18 frames are half its time. Ease-out-circular gives the square root of 1 -
  // 0.25 there, about 0.87, hence the bounds 0.8 and 1.
  Step(9);
  EXPECT_GT(Logo(), 0.8f) << "ease-out-circular: most of the growth comes early";
  EXPECT_LT(Logo(), 1.0f);
  // This makes 28 frames of the 30 needed, so the load must not have come. The next four frames
  // pass the end with room for a frame of slip between the tweens.
  Step(7);
  EXPECT_FALSE(Loaded("Target"));
  Step(4);
  EXPECT_TRUE(Loaded("Target"));
  EXPECT_EQ(log, (std::vector<std::string>{"-Menu", "Target"}));
  EXPECT_FALSE(MainSceneLoader::Current()) << "the target brings no overlay of its own";
}

TEST_F(OverlayTest, ACoveringOverlaySkipsAheadToTheLogoOrStraightToTheLoad) {
  struct Case {
    float fill, logo;
    int framesToLoad;  // frames after the request until the load
  };
  // With the logo at 0, its 18 frames remain and the load is due around frame 19. With both
  // already full there is nothing to animate, and the load happens inside the call.
  for (Case c : {Case{1, 0, 19}, Case{1, 1, 0}}) {
    SCOPED_TRACE(c.logo);
    // The pass before ended in the target, which has no overlay, so the menu is loaded again to
    // get a fresh one.
    SceneManager::LoadScene(MenuSceneName);
    overlay = MainSceneLoader::Current();
    overlay->slider->SetFillAmount(c.fill);
    overlay->logo->transform().SetLocalScale(Vector3(c.logo, c.logo, c.logo));
    log.clear();
    // Asks by index instead of by name; the checks show that index 1 is the target.
    overlay->LoadScene(1);
    if (c.framesToLoad == 0) {
      EXPECT_TRUE(Loaded("Target")) << "outside a frame the load is at once";
      continue;
    }
    // Seventeen frames are short of the logo's 18, and three more bring the total to 20, so the
    // load is bracketed without depending on its exact frame.
    Step(c.framesToLoad - 2);
    EXPECT_FALSE(Loaded("Target"));
    EXPECT_EQ(Fill(), 1.0f) << "the wipe is not replayed";
    Step(3);
    EXPECT_TRUE(Loaded("Target"));
  }
}

TEST_F(OverlayTest, ACloseShrinksTheLogoThenUncoversTowardTheOtherEdgeAndHides) {
  int closed = 0;
  ScopedConnection c = MainSceneLoader::Closed.Subscribe([&] { ++closed; });
  overlay->CloseScenetransition();
  EXPECT_EQ(overlay->slider->fillOrigin(), 1);
  // The close runs in the reverse order of the opening. After 18 frames the logo is gone while the
  // wipe has not begun to move.
  Step(18);
  EXPECT_NEAR(Logo(), 0.0f, 1e-4f);
  EXPECT_EQ(Fill(), 1.0f);
  Step(6);
  // One frame moves the wipe by 1/12, about 0.08, so a tolerance of 0.1 accepts one frame of delay
  // between the two tweens.
  EXPECT_NEAR(Fill(), 0.5f, 0.1f);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  Step(8);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_FALSE(overlay->canvasCamera->activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(OverlayTest, OpeningWithoutALoadCoversAndStaysUntilAClose) {
  Uncover();
  overlay->OpenSceneTransition("Searching");
  EXPECT_EQ(overlay->statusLabel->text, "Searching");
  // Four times the length of a whole opening, so an overlay that closed by itself or loaded
  // something would be noticed.
  StepSeconds(2);
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Logo(), 1.0f);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_EQ(log, std::vector<std::string>{}) << "nothing loads";
  // A second open on a covered screen replaces the status text, even with an empty one, and must
  // not start a close.
  overlay->OpenSceneTransition("");
  StepSeconds(1);
  EXPECT_EQ(overlay->statusLabel->text, "");
  EXPECT_TRUE(overlay->gameObject().activeSelf());
}

TEST_F(OverlayTest, AClosePendingALoadDropsIt) {
  Uncover();
  overlay->LoadScene("Target");
  // Three of the wipe's 12 frames: the load is still pending when the close arrives.
  Step(3);
  overlay->CloseScenetransition();
  EXPECT_FALSE(overlay->loading);
  // Longer than an opening and a close together, so a load that was only postponed would have
  // happened by now.
  StepSeconds(1.5f);
  EXPECT_FALSE(Loaded("Target")) << "the wipe and the logo complete without loading";
  EXPECT_TRUE(Loaded(MenuSceneName));
}

TEST_F(OverlayTest, AChangeStopsTheScreensTweensButNotTheOverlaysOwn) {
  Uncover();
  GameObject* panel = GameObject::Create("Panel");
  // The panel gets one tween from each of the two tween systems, because a scene change has to
  // stop both.
  MotionTweens::MoveLocalX(panel->transform(), 10, 1.0f);
  ValueTweens::MoveLocalY(panel->transform(), 10, 1.0f);
  Step(6);
  overlay->LoadScene("Target");
  // The screen's tweens must be stopped before the wipe is started, otherwise the wipe would be
  // stopped with them and the count would be 0.
  EXPECT_EQ(MotionTweens::runningCount(), 1) << "only the wipe";
  EXPECT_EQ(ValueTweens::runningCount(), 0);
  // Only 0.1 s of a one-second move to 10 had run, so the panel is left near its start rather than
  // jumped to the end.
  EXPECT_LT(panel->transform().localPosition().x, 2.0f);
}

TEST_F(OverlayTest, WithoutAnOverlayAChangeSavesLoadsDirectlyAndLogs) {
  // The target scene has no overlay, so ChangeScene has to take its direct path: the subscribers
  // still run first, and the menu is loaded by the time the call returns.
  SceneManager::LoadScene("Target");
  ASSERT_FALSE(MainSceneLoader::Current());
  int saves = 0;
  ScopedConnection c = MainSceneLoader::BeforeSceneChange.Subscribe([&] { ++saves; });
  MainSceneLoader::ChangeScene(MenuSceneName);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Loaded(MenuSceneName));
}

}  // namespace
}  // namespace slamvik::testing
