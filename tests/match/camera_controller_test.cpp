// The match camera on its own: a camera object with the controller, a plain ball and player
// head moved by the tests, stepped in fixed frames.

#include "src/match/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/match/basket_fixture.h"

namespace slamvik::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;
const Vector3 Start{0, 0.5f, -22};

class CameraControllerTest : public RuntimeTest {
 protected:
  // The fixture's reset leaves the screen at 1280x720 (16:9).
  // The camera as a scene authors it; started (the screen is read at start).
  CameraController* MakeCamera(float fieldOfView = 36) {
    GameObject* go = GameObject::Create("Main Camera");
    go->transform().SetPosition(Start);
    go->AddComponent<Camera>()->SetFieldOfView(fieldOfView);
    controller = go->AddComponent<CameraController>();
    Step();
    return controller;
  }
  GameObject* MakeObject(const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go;
  }
  Camera& camera() const { return *controller->cam; }
  Vector3 position() const { return controller->transform().position(); }
  // Pitch and yaw in (-180, 180].
  Vector2 angles() const {
    Vector3 e = controller->transform().eulerAngles();
    return {Mathf::DeltaAngle(0, e.x), Mathf::DeltaAngle(0, e.y)};
  }
  long long steps() const { return runtime->time().physicsStepsDone; }

  // A new runtime for the next row of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }

  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, OneInstanceFoundOnItsCamera) {
  MakeCamera();
  EXPECT_EQ(CameraController::Current(), controller);
  EXPECT_EQ(controller->cam.get(), controller->GetComponent<Camera>());

  Ref<GameObject> second = GameObject::Create("Second Camera");
  second->AddComponent<CameraController>();
  Step();
  EXPECT_EQ(second.get(), nullptr);
  EXPECT_EQ(CameraController::Current(), controller);

  Destroy(&controller->gameObject());
  Step();
  EXPECT_EQ(CameraController::Current(), nullptr);
}

// Where the camera settles, and where it turns, for what it is given. The anchor is the start
// (a 16:9 screen has no offset); outside a dunk zoom the offset is halved.
struct FollowCase {
  std::string name;
  bool ball;
  Vector3 ballAt;
  bool player;
  Vector3 playerAt;
  bool net;
  Vector3 netAt;
  Vector3 settled;
  Vector2 pitchYaw;
};

TEST_F(CameraControllerTest, SettlesAndTurnsTowardsTheAction) {
  const float d = Vector2::Distance({-2, -1}, {6, 2});  // player to ball
  const std::vector<FollowCase> cases = {
      {"nothing", false, {}, false, {}, false, {}, Start, {0, 0}},
      // A share of the ball's distance from the anchor; looks at the ball.
      {"ball", true, {6, 2}, false, {}, false, {}, Start + Vector3{6 * 0.35f * 0.5f, 0, 0}, {-1.6f, 5.85f}},
      // Half-way between ball and player, backing off with their distance.
      {"ball and player",
       true,
       {6, 2},
       true,
       {-2, -1},
       false,
       {},
       Start + Vector3{2 * 0.5f, 0, -0.2f * d * 0.5f},
       {-1.6f, 5.85f}},
      // After a basket: towards the basket, looking at it.
      {"basket", true, {6, 2}, true, {-2, -1}, true, {11, 2.9f}, Start + Vector3{11 * 0.5f, 0, 0}, {-2.32f, 10.725f}},
      // Without a ball: towards the player, up or down too; looks ahead.
      {"player only", false, {}, true, {3, -1}, false, {}, Start + Vector3{1.5f, -0.5f, 0}, {0, 0}},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    MakeCamera();
    if (c.ball) controller->BallSpawner_OnBallSpawned(MakeObject("Ball", c.ballAt));
    if (c.player) controller->SetPlayerPositionTransform(&MakeObject("Head", c.playerAt)->transform());
    if (c.net) controller->netAnchorTransform = MakeObject("HoopAnchor", c.netAt);

    Step(1, Frame);
    // Eased, not snapped: one step covers little of the way.
    float way = Vector3::Distance(Start, c.settled);
    if (way > 0) {
      EXPECT_LT(Vector3::Distance(position(), Start), 0.1f * way);
    }

    StepSeconds(8, Frame);
    EXPECT_NEAR(position().x, c.settled.x, 1e-3f);
    EXPECT_NEAR(position().y, c.settled.y, 1e-3f);
    EXPECT_NEAR(position().z, c.settled.z, 1e-3f);
    EXPECT_NEAR(angles().x, c.pitchYaw.x, 1e-2f);
    EXPECT_NEAR(angles().y, c.pitchYaw.y, 1e-2f);
    EXPECT_EQ(controller->Currentpos, position());
  }
}

TEST_F(CameraControllerTest, TheFollowedBallComesTowardsTheScreenCentre) {
  MakeCamera();
  GameObject* ball = MakeObject("Ball", {10, 4});
  Vector2 centre = camera().pixelRect().center();
  float before = Vector2::Distance(camera().WorldToScreenPoint(ball->transform().position()), centre);
  controller->BallSpawner_OnBallSpawned(ball);
  StepSeconds(5, Frame);
  float after = Vector2::Distance(camera().WorldToScreenPoint(ball->transform().position()), centre);
  EXPECT_LT(after, 0.6f * before);

  // A destroyed ball is let go: the camera goes back to rest.
  Destroy(ball);
  StepSeconds(8, Frame);
  EXPECT_EQ(controller->BallTransform.get(), nullptr);
  EXPECT_NEAR(Vector3::Distance(position(), Start), 0, 1e-3f);
}

TEST_F(CameraControllerTest, StandsStillWithoutAMove) {
  MakeCamera();
  controller->moveCamera = false;
  controller->BallSpawner_OnBallSpawned(MakeObject("Ball", {8, 0}));
  StepSeconds(2, Frame);
  EXPECT_EQ(position(), Start);
  EXPECT_GT(angles().y, 1);  // it still turns
}

TEST_F(CameraControllerTest, DunkZoomNarrowsForItsTimeThenReturns) {
  MakeCamera();
  controller->BallSpawner_OnBallSpawned(MakeObject("Ball", {0, 2}));
  GameObject* anchor = MakeObject("HoopAnchor", {11, 2.9f});
  controller->dunkZoomDurationMin = controller->dunkZoomDurationMax = 1.5f;
  controller->DoDunkCameraMotion(&anchor->transform(), 2);
  EXPECT_TRUE(controller->dunkZoom);
  EXPECT_EQ(controller->netAnchorTransform.get(), anchor);

  float fov = camera().fieldOfView();
  int frames = 0;
  while (controller->dunkZoom && frames < 600) {
    Step(1, Frame);
    ++frames;
    EXPECT_LE(camera().fieldOfView(), fov);
    fov = camera().fieldOfView();
  }
  EXPECT_NEAR(frames * Frame, 1.5f, 1.5f * Frame);
  EXPECT_LT(fov, 26);
  EXPECT_GE(fov, CameraController::DunkZoomFieldOfView);
  // During the zoom the whole offset is used: the camera is over the basket.
  EXPECT_NEAR(position().x, 11, 0.5f);

  StepSeconds(6, Frame);
  EXPECT_NEAR(camera().fieldOfView(), controller->oriFOV, 0.05f);
  // The basket stays the target at the reduced offset until the next kick-off.
  EXPECT_NEAR(position().x, 5.5f, 1e-2f);
  controller->CameraReset();
  EXPECT_EQ(controller->netAnchorTransform.get(), nullptr);
  StepSeconds(8, Frame);
  EXPECT_NEAR(position().x, 0, 1e-2f);
}

TEST_F(CameraControllerTest, DunkZoomLengthsComeFromTheRange) {
  MakeCamera();
  controller->dunkZoomDurationMin = 1;
  controller->dunkZoomDurationMax = 2;
  float lowest = 2, highest = 1;
  for (int n = 0; n < 50; ++n) {
    controller->DoDunkCameraMotion(nullptr, 3);
    lowest = std::min(lowest, controller->dunkZoomDuration);
    highest = std::max(highest, controller->dunkZoomDuration);
  }
  EXPECT_GE(lowest, 1);
  EXPECT_LE(highest, 2);
  EXPECT_LT(lowest, 1.2f);
  EXPECT_GT(highest, 1.8f);
  // A reset ends a zoom at once.
  controller->CameraReset();
  EXPECT_FALSE(controller->dunkZoom);
}

// The share of the way the field of view moves in one step, by time scale: the rate over the
// time scale (so the zoom takes the same real time at any game speed), a tenth of the rate at 0.
TEST_F(CameraControllerTest, ZoomStepByTimeScale) {
  MakeCamera(30);
  struct Case {
    float timeScale, share;
  };
  for (Case c : {Case{1, 0.02f}, Case{2, 0.01f}, Case{0.5f, 0.04f}, Case{0, 0.1f}, Case{0.001f, 1}}) {
    SCOPED_TRACE(c.timeScale);
    camera().SetFieldOfView(30);
    Time::SetTimeScale(c.timeScale);
    controller->FixedUpdate();
    EXPECT_NEAR(camera().fieldOfView(), 30 + (36 - 30) * c.share, 1e-4f);
  }
}

TEST_F(CameraControllerTest, ShakeFadesAndEnds) {
  MakeCamera();
  int raised = 0;
  ScopedConnection c = controller->Del_OnScreenShake.Subscribe([&] { ++raised; });
  controller->DoScreenShake(1.5f, 0.25f);
  EXPECT_EQ(raised, 1);

  float largest = 0, firstBound = 0;
  while (controller->shakeDuration > 0) {
    float bound = controller->shakeAmount * controller->shakeDuration;
    if (firstBound == 0) firstBound = bound;
    long long before = steps();
    Step(1, Frame);
    if (steps() == before) continue;
    float off = Vector3::Distance(position(), controller->Currentpos);
    EXPECT_LE(off, bound + 1e-5f);
    largest = std::max(largest, off);
  }
  EXPECT_FLOAT_EQ(firstBound, 0.375f);
  EXPECT_GT(largest, 0.1f);  // it did shake
  Step(2, Frame);
  EXPECT_EQ(position(), controller->Currentpos);
  EXPECT_EQ(position(), Start);
  EXPECT_EQ(raised, 1);

  controller->OnScreenShake();
  EXPECT_EQ(raised, 2);
  EXPECT_LE(controller->shakeDuration, 0);
}

// A shake loses the real frame time at every physics step: it lasts as many steps at any game
// speed (slow motion does not stretch it into more shaking steps). Frames of 1/64 s add up
// exactly.
TEST_F(CameraControllerTest, ShakeLastsTheSameStepsAtAnyTimeScale) {
  for (float scale : {1.0f, 0.5f, 1.3f}) {
    SCOPED_TRACE(scale);
    Fresh();
    MakeCamera();
    Time::SetTimeScale(scale);
    controller->DoScreenShake(1.5f, 0.25f);
    long long start = steps();
    while (controller->shakeDuration > 0) Step(1, 1.0f / 64);
    EXPECT_EQ(steps() - start, 96);
  }
}

TEST_F(CameraControllerTest, RefusesANonFiniteShake) {
  MakeCamera();
  int raised = 0;
  ScopedConnection c = controller->Del_OnScreenShake.Subscribe([&] { ++raised; });
  {
    LoggedErrors errors;
    controller->DoScreenShake(std::nanf(""), 0.25f);
    controller->DoScreenShake(1, Mathf::Infinity);
    EXPECT_EQ(errors.count, 2);
  }
  EXPECT_EQ(raised, 0);
  StepSeconds(1, Frame);
  EXPECT_EQ(position(), Start);
}

// Screens whose short side over long side is below 0.56 take the wide offset and field of view;
// on those the zoom also returns to the wide field of view.
struct ScreenCase {
  int width, height;
  bool wide;
};

TEST_F(CameraControllerTest, WideAndTallSettings) {
  const std::vector<ScreenCase> cases = {
      {2340, 1080, true},                       // 19.5:9 phone, about 0.46
      {1080, 2340, true},                       // the same held upright
      {1920, 1080, false},                      // 16:9, 0.5625
      {1280, 720, false},  {1024, 768, false},  // 4:3
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Fresh();
    Screen::SetSize(c.width, c.height);
    MakeCamera(40);
    float ratio = static_cast<float>(std::min(c.width, c.height)) / static_cast<float>(std::max(c.width, c.height));
    EXPECT_FLOAT_EQ(controller->aspectRatio, ratio);
    EXPECT_EQ(controller->IsWideScreen(c.width, c.height), c.wide);
    Vector3 offset = c.wide ? controller->wideAspectCameraOffset : controller->tallAspectCameraOffset;
    float fov = c.wide ? controller->wideAspectFOV : controller->tallAspectFOV;
    EXPECT_EQ(controller->AnchorPosition, Start + offset);
    EXPECT_FLOAT_EQ(controller->oriFOV, fov);
    // The wide view is set at once; the tall one is zoomed to.
    if (c.wide) {
      EXPECT_NEAR(camera().fieldOfView(), fov, 1e-4f);
    }

    StepSeconds(6, Frame);
    EXPECT_NEAR(camera().fieldOfView(), fov, 0.02f);
    EXPECT_NEAR(Vector3::Distance(position(), Start + offset), 0, 1e-3f);

    // After a dunk zoom the view comes back to the same field of view.
    controller->dunkZoomDurationMin = controller->dunkZoomDurationMax = 1;
    controller->DoDunkCameraMotion(nullptr, 2);
    StepSeconds(1, Frame);
    EXPECT_LT(camera().fieldOfView(), fov - 3);
    StepSeconds(8, Frame);
    EXPECT_NEAR(camera().fieldOfView(), fov, 0.02f);
  }
}

TEST_F(CameraControllerTest, MiniGameAnchorReplacesTheRest) {
  MakeCamera();
  controller->SetMiniGameCameraAnchorPosition({2.8f, 0.54f, -23});
  StepSeconds(8, Frame);
  EXPECT_NEAR(Vector3::Distance(position(), {2.8f, 0.54f, -23}), 0, 1e-3f);
}

}  // namespace
}  // namespace slamvik::testing
