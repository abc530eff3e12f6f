// The mini-game base: the camera for the screen's shape, the user's motor from the match's
// player pool, the catch of a new ball, and the hooks that go with the mini-game.

#include "src/match/mini_game_controller.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/mini_game.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// A variant that runs the base set-up at its start and counts the hooks it is called by.
class CountingMiniGame final : public MiniGameController {
 public:
  void Start() override { SetUpMiniGame(); }
  void GameplayController_PlayerPoolUpdated() override {
    ++*poolCalls;
    MiniGameController::GameplayController_PlayerPoolUpdated();
  }
  void GameplayController_OnBallSpawned() override { ++*ballCalls; }
  // Outside the component, so the counts can be read after it is gone.
  std::shared_ptr<int> poolCalls = std::make_shared<int>(0), ballCalls = std::make_shared<int>(0);
};

class MiniGameControllerTest : public MatchTest {
 protected:
  // A one-player mini-game match in play, with the counting variant placed.
  void PlayMiniGame() {
    auto mini = std::make_shared<MiniGame>();
    mini->Shortcode = "Test";
    GameSettings::Current()->SetDataAsset(GameSettings::MiniGameKey, mini);
    LoadMatch(3);
    controller = GameObject::Create("Test")->AddComponent<CountingMiniGame>();
    ASSERT_TRUE(StepToState(GameState::Playing));
  }
  // The user's player at x and a ball `ballOffset` beside it (0.5 as a shoot-out throw
  // places it; further, out of the player's reach, so only a grab can bring it).
  void PlaceThrow(int x, float ballOffset = 0.5f) {
    gc->ClearCurrentGame();
    gc->SpawnMiniGamePlayer(x, 0);
    gc->StartGame({static_cast<float>(x) + ballOffset, 0}, false);
  }

  void CatchWithTheArmGoneForASecond(float frameStep);

  CountingMiniGame* controller = nullptr;
};

TEST(MiniGameAspect, TheScreensShapeChoosesTheFieldOfViewAndTheScalersMatch) {
  struct Case {
    int width, height;
    bool wide;
  } cases[] = {{1920, 1080, false}, {2400, 1080, true}, {1080, 2400, true}, {1000, 500, false}, {1080, 1920, false}};
  for (const Case& c : cases) {
    engine::Runtime runtime;
    Screen::SetSize(c.width, c.height);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    auto* mini = GameObject::Create("Mini")->AddComponent<MiniGameController>();
    mini->canvasScaler = GameObject::Create("Canvas")->AddComponent<ui::CanvasScaler>();
    mini->wideFov = {35, 30};
    mini->tallFov = {55, 30};
    mini->SetAspectRatio();
    EXPECT_EQ(mini->wideAspectRatio, c.wide) << c.width << "x" << c.height;
    EXPECT_EQ(mini->camera.get(), camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), c.wide ? 35 : 55) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(mini->canvasScaler->matchWidthOrHeight(), c.wide ? 1 : 0) << c.width << "x" << c.height;
    runtime.Shutdown();
  }
}

TEST_F(MiniGameControllerTest, TheUsersMotorComesFromThePoolAndTheNewBallIsCaught) {
  PlayMiniGame();
  PlaceThrow(-4, 8);
  EXPECT_GE(*controller->poolCalls, 1);
  EXPECT_EQ(*controller->ballCalls, 1);
  ASSERT_TRUE(controller->pm);
  EXPECT_EQ(controller->pm.get(), gc->_playableTeamGoList.front()->GetComponentInChildren<PlayerMotor>());
  controller->CatchBall();
  Step(10, Frame);
  EXPECT_FALSE(ball()->Owner) << "out of reach until the grab";
  ASSERT_TRUE(StepUntil([&] { return ball() && ball()->Owner; }, 1));
  EXPECT_EQ(ball()->Owner.get(), controller->pm.get());
}

// Every grab fails (no dunk arm) for a second, then the arm comes back: a routine still trying
// catches the ball.
void MiniGameControllerTest::CatchWithTheArmGoneForASecond(float frameStep) {
  PlayMiniGame();
  PlaceThrow(-4, 8);
  ASSERT_TRUE(controller->pm);
  Ref<DunkArmController> arm = controller->pm->dunkArmController;
  controller->pm->dunkArmController = nullptr;
  controller->catchFrameStep = [frameStep] { return frameStep; };
  controller->CatchBall();
  StepSeconds(1.0f);
  EXPECT_FALSE(ball()->Owner);
  controller->pm->dunkArmController = arm;
  StepSeconds(0.5f);
}

TEST_F(MiniGameControllerTest, TheCatchGivesUpOnceOneFrameStepPerTryAddsUpToOne) {
  CatchWithTheArmGoneForASecond(0.25f);  // four tries: over after 0.8 s
  EXPECT_FALSE(ball()->Owner);
}

TEST_F(MiniGameControllerTest, AtSixtyFramesASecondTheCatchKeepsTryingForSeconds) {
  CatchWithTheArmGoneForASecond(1.0f / 60.0f);
  EXPECT_TRUE(ball()->Owner);
}

TEST_F(MiniGameControllerTest, EveryHookGoesWithTheMiniGame) {
  PlayMiniGame();
  auto poolCalls = controller->poolCalls, ballCalls = controller->ballCalls;
  PlaceThrow(0);
  int pool = *poolCalls, balls = *ballCalls;
  // At once, within the frame: the component is not freed until the frame ends.
  DestroyImmediate(&controller->gameObject());
  EXPECT_EQ(MiniGameController::Current(), nullptr);
  PlaceThrow(1);
  EXPECT_EQ(*poolCalls, pool) << "the player pool's hook went too";
  EXPECT_EQ(*ballCalls, balls);
}

}  // namespace
}  // namespace slamvik::testing
