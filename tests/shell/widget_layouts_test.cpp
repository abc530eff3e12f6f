// Every layout of the interface widgets loads and builds, with each widget bound to its parts,
// and the widget gallery runs its first frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/shell/ui/counters.h"
#include "src/shell/ui/magnetic_particle_controller.h"
#include "src/shell/ui/motion_effects.h"
#include "src/shell/ui/panel_opener.h"
#include "src/shell/ui/pickup_item_controller.h"
#include "src/shell/ui/popup_panel_controller.h"
#include "src/shell/ui/reward_labels.h"
#include "src/shell/ui/small_behaviours.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/shell/ui/widget_gallery.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// Loads the real interface content and checks that it fits the widget code: layouts build, clips
// move an object, and controllers hold the parameters, states and clips the widgets use. Later
// tests load the whole widget gallery scene, trigger its widgets and read the animator states
// after a few frames. SetUp makes the content and the scene available, and TearDown takes the
// content roots away again, because they are shared by the whole process. Names and paths in the
// tests must match the content files exactly.
class WidgetLayoutsTest : public CanvasTest {
 protected:
  void SetUp() override {
    // The base goes first, since it provides the canvas that layouts are built under. The gallery
    // scene is registered last, and must be before a test can load it by name.
    CanvasTest::SetUp();
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    Resources::AddContentRoot(std::string(SLAMVIK_SOURCE_DIR) + "/content");
    ui::UiLayout::Forget();
    RegisterWidgetGalleryScene();
  }
  void TearDown() override {
    // The base cleans up its objects while the content roots are still in place. Clearing the
    // roots at the end keeps them from piling up, as SetUp adds two for each test.
    CanvasTest::TearDown();
    ui::UiLayout::Forget();
    Resources::ClearContentRoots();
  }
};

TEST_F(WidgetLayoutsTest, EveryWidgetLayoutLoadsAndBuilds) {
  for (const char* path :
       {"UI/Popups/Waiting", "UI/Popups/WaitForServer", "UI/Effects/MagneticParticle", "UI/Effects/WinLabel",
        "UI/Effects/XpLabel", "UI/Effects/PageDot", "UI/Effects/Bar", "UI/Debug/WidgetGallery"}) {
    // Built under the canvas so that the layout has a parent to be placed in. The message adds the
    // loader's own errors, which tell why a layout gave null.
    GameObject* built = ui::UiLayout::Build(path, &canvas->transform());
    EXPECT_NE(built, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
  }
}

TEST_F(WidgetLayoutsTest, TheWidgetClipsLoadAndMoveTheirObject) {
  for (const char* name : {"PopupShow", "PopupHide", "XpMove", "WobbleHand", "DoAnimation", "EndGameShow"}) {
    auto clip = AnimationClip::Load(std::string("Animations/UI/") + name);
    // An assertion that ends the test, because the clip is dereferenced just below.
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length, 0) << name;
    auto* go = GameObject::Create(name);
    // Sampled directly on a bare object, without an Animator, so only the clip's own curves can
    // move it. Half way is used because a clip may well begin or end at rest.
    clip->Sample(*go, clip->length * 0.5f);
    Transform& t = go->transform();
    EXPECT_TRUE(t.localScale() != Vector3(1, 1, 1) || t.localPosition() != Vector3(0, 0, 0) ||
                t.localEulerAngles() != Vector3(0, 0, 0))
        << name << " moves its object half way through";
  }
}

// Each widget that fires an animation has a controller whose parameter leads to its clip.
TEST_F(WidgetLayoutsTest, TheWidgetControllersLeadEachParameterToItsClip) {
  // One row is a chain of names to look up: the parameter a widget sets, the state it should reach
  // and the clip that state plays. The lookups do not run a transition; the gallery test below
  // plays several of them.
  struct Case {
    const char* controller;
    const char* parameter;
    const char* state;
    const char* clip;
  };
  for (const Case& c :
       {Case{"PopupPanel", "Show", "Showing", "PopupShow"}, Case{"PopupPanel", "Hide", "Hiding", "PopupHide"},
        Case{"XpLabel", "Move", "Moving", "XpMove"}, Case{"StopwatchHand", "WobbleHand", "Wobbling", "WobbleHand"},
        Case{"LockedTier", "DoAnimation", "Pulse", "DoAnimation"}, Case{"EndGame", "Show", "Shown", "EndGameShow"}}) {
    auto controller = AnimatorController::Load(std::string("Animations/UI/") + c.controller);
    ASSERT_TRUE(controller) << c.controller;
    EXPECT_GE(controller->ParameterIndex(c.parameter), 0) << c.controller;
    int state = controller->StateIndex(c.state);
    // Stops here on a missing state, since a negative index would reach outside the states list
    // once cast to size_t.
    ASSERT_GE(state, 0) << c.controller << " " << c.state;
    ASSERT_TRUE(controller->states[static_cast<size_t>(state)].clip) << c.controller;
    EXPECT_EQ(controller->states[static_cast<size_t>(state)].clip->name, c.clip) << c.controller;
  }
}

// In the gallery the widgets play their clips: the server wait's popup, the XP label, the
// stopwatch's hand, the locked tiers and the end of the game.
TEST_F(WidgetLayoutsTest, TheGalleryWidgetsPlayTheirClips) {
  SceneManager::LoadScene(WidgetGallerySceneName);
  // Gives the loaded scene its first frames, so that its objects exist and have started before
  // they are searched for.
  Step(2);
  GameObject* gallery = GameObject::Find("WidgetGallery");
  ASSERT_NE(gallery, nullptr);
  // Gives null both for a path that is not found and for an object without an Animator, so callers
  // can compare the result with a widget's own animator.
  auto animatorAt = [&](const char* path) {
    GameObject* go = ui::FindByPath(*gallery, path);
    return go ? go->GetComponent<Animator>() : nullptr;
  };
  WaitForServer* wait = WaitForServer::Current();
  Animator* popup = wait->popupPanelController->animator.get();
  ASSERT_NE(popup, nullptr);
  wait->WaitDefault();
  // The popup's animator needs frames to act on the parameter before its state can be read; the
  // same holds after Move and PlayAnimation below.
  Step(2);
  EXPECT_TRUE(popup->IsInState("Showing"));
  // Long enough for the default wait to run out, and short enough that the hide is still the
  // current state.
  StepSeconds(1.2f);
  EXPECT_TRUE(popup->IsInState("Hiding")) << "the wait is over; the popup plays its hide";

  auto* xp = ui::FindByPath(*gallery, "Pages/Rewards/XpHolder/XpLabel")->GetComponent<XpEffect>();
  ASSERT_EQ(xp->animator.get(), animatorAt("Pages/Rewards/XpHolder/XpLabel"));
  xp->Move(0.5f);
  Step(2);
  EXPECT_TRUE(xp->animator->IsInState("Moving"));

  auto* watch = ui::FindByPath(*gallery, "Pages/Counters/Stopwatch")->GetComponent<StopwatchAnimatorController>();
  EXPECT_EQ(watch->stopwatchHandAnimator.get(), animatorAt("Pages/Counters/Stopwatch/HandPivot/Hand"));

  auto* tiers = ui::FindByPath(*gallery, "Pages/Small/Tiers")->GetComponent<LockedTierAnimator>();
  tiers->PlayAnimation();
  Step(2);
  EXPECT_TRUE(animatorAt("Pages/Small/Tiers/Tier1")->IsInState("Pulse"));
  // The tiers start one after another: two frames in, the first pulses while the third is idle,
  // and 0.4 s later the third has its turn.
  EXPECT_TRUE(animatorAt("Pages/Small/Tiers/Tier3")->IsInState("Idle")) << "in turn";
  StepSeconds(0.4f);
  EXPECT_TRUE(animatorAt("Pages/Small/Tiers/Tier3")->IsInState("Pulse"));

  auto* end = ui::FindByPath(*gallery, "Pages/Small/EndGame")->GetComponent<EndGameAnimationController>();
  Step();
  // The test does not ask for the show: the end of the game has reached this state by itself since
  // the scene loaded.
  EXPECT_TRUE(end->Anim()->IsInState("Shown"));
  end->hide();
  Step();
  // One frame is enough, so hiding goes to its state without playing a long clip first.
  EXPECT_TRUE(end->Anim()->IsInState("Hidden"));
  EXPECT_FALSE(end->overlay->activeSelf());
}

TEST_F(WidgetLayoutsTest, ThePickupCoinTemplateMakesACollectableCoin) {
  auto coinTemplate = Resources::LoadTemplate(PickupCoinTemplatePath);
  ASSERT_TRUE(coinTemplate);
  // The checks below run on a copy, so they cover what a coin created during play starts with,
  // including the sprite and the collected flag.
  GameObject* coin = Instantiate(*coinTemplate);
  auto* pickup = coin->GetComponent<PickupItemController>();
  ASSERT_NE(pickup, nullptr);
  EXPECT_NE(pickup->rigidbody.get(), nullptr);
  EXPECT_NE(coin->GetComponent<SpriteRenderer>()->sprite(), nullptr) << "the Currency sheet's coin";
  EXPECT_TRUE(pickup->collected) << "the baked \"8bitCoin\"";
}

TEST_F(WidgetLayoutsTest, TheGalleryRunsWithItsServerWaitKept) {
  SceneManager::LoadScene(WidgetGallerySceneName);
  // 120 frames are 2 s, which leaves the 1.5 s count-up time to reach 100.
  Step(120);
  ASSERT_TRUE(WaitForServer::HasCurrent()) << "placed with the scene";
  // The server wait has moved out of the gallery into the kept scene, so it is reached through
  // Current() and not by a path below the gallery.
  EXPECT_EQ(WaitForServer::Current()->gameObject().scene()->name(), SceneManager::KeptSceneName);
  GameObject* gallery = GameObject::Find("WidgetGallery");
  ASSERT_NE(gallery, nullptr);
  auto* ultra = ui::FindByPath(*gallery, "Pages/Tabs/Quality/Level3/Label")->GetComponent<ui::Text>();
  EXPECT_EQ(ultra->text(), "ULTRA");
  auto* magnet = ui::FindByPath(*gallery, "Pages/Rewards/Magnet")->GetComponent<MagneticParticleController>();
  // The pool is already filled with ten objects, though the test has not asked for any effect.
  EXPECT_EQ(magnet->poolObjs.size(), 10u);
  auto* count = ui::FindByPath(*gallery, "Pages/Counters/CountUp/Value")->GetComponent<ui::Text>();
  EXPECT_EQ(count->text(), "100") << "counted up in 1.5 s";
}

}  // namespace
}  // namespace slamvik::testing
