// The user's control in a match: the on-screen buttons and the keys reach the controlled
// player's motor in screen directions whichever way it faces; the throw's charge runs in game
// time at any frame rate and is judged against the good window and its perfect line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/input.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/player_controller.h"
#include "src/match/ui_player_controller.h"
#include "src/profile/player.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class UserControl : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    runtime->AddSystem<InputSystem>();
    LoadMatch();
    CreateCourtFloor();
    KickOff();
    ASSERT_EQ(gc->_playerGOList.size(), 2u);
  }
  // The user's control on the left player (facing right), or, with the user's side on the
  // right, on the right one. The user's throw cool-down is over.
  PlayerMotor* Controlled(bool facingLeft) {
    GameObject* actor = gc->_playerGOList.at(facingLeft ? 1 : 0);
    if (facingLeft) {
      gc->playerLeftTeam = false;
      gc->PopulatePlayableGOList();
      gc->SetPlayerCharacter(actor);
    }
    auto* motor = actor->GetComponentInChildren<PlayerMotor>();
    EXPECT_TRUE(StepUntil([&] { return motor->canMove && motor->Grounded(); }, 3));
    EXPECT_EQ(UIPlayerController::Current()->playerController.get(), actor->GetComponent<PlayerController>());
    gc->throwCoolTimeForUserPlayer = gc->maxThrowCoolTimeForUserPlayer;
    // A press that ends a stand-still only re-reads the held buttons; this is a fresh press.
    motor->StandStill = false;
    Step(1, Frame);
    EXPECT_TRUE(gc->userPlayerCanThrow);
    return motor;
  }
  bool Grab(PlayerMotor* m) {
    ball()->_grabTimer = 0;
    return ball()->BasketBallCollider_OnBallGrabbed(m, m->dunkArmController->myHandTransform);
  }
};

enum class Source { Button, Arrow, Letter };
enum class Action { Left, Right, Throw };

struct PressCase {
  const char* name;
  bool facingLeft;
  Source source;
  Action action;
};

class UserPress : public UserControl, public ::testing::WithParamInterface<PressCase> {
 protected:
  // Keys wait for the next frame's input stage; buttons act at once. Either way one frame
  // runs after the change.
  void Press(bool down) {
    const PressCase& c = GetParam();
    if (c.source == Source::Button) {
      UIPlayerController* ui = UIPlayerController::Current();
      switch (c.action) {
        case Action::Left:
          down ? ui->LeftDown() : ui->LeftUp();
          break;
        case Action::Right:
          down ? ui->RightDown() : ui->RightUp();
          break;
        case Action::Throw:
          down ? ui->ThrowDown() : ui->ThrowUp();
          break;
      }
    } else {
      static constexpr KeyCode Arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow};
      static constexpr KeyCode Letters[] = {KeyCode::A, KeyCode::D, KeyCode::W};
      const KeyCode* keys = c.source == Source::Arrow ? Arrows : Letters;
      Input::QueueKey(keys[static_cast<int>(c.action)], down);
    }
    Step(1, Frame);
  }
};

// Left and right are screen directions: a right press hops a right-facing player forward and
// a left-facing one backward, both towards the right of the screen. The throw key charges
// while it is held and throws at the basket the player attacks when it is let go.
TEST_P(UserPress, ReachesTheMotorInScreenDirections) {
  const PressCase& c = GetParam();
  PlayerMotor* m = Controlled(c.facingLeft);
  if (c.action == Action::Throw) {
    ASSERT_TRUE(Grab(m));
    Press(true);
    EXPECT_TRUE(m->chargingThrow);
    Step(20, Frame);
    Press(false);
    EXPECT_FALSE(m->chargingThrow);
    ASSERT_FALSE(ball()->Owner) << "thrown";
    float vx = ball()->GetComponent<Rigidbody2D>()->velocity().x;
    EXPECT_EQ(vx < 0, c.facingLeft) << "towards the basket it attacks";
    return;
  }
  const bool right = c.action == Action::Right;
  const float x0 = m->Rigidbody()->position().x;
  Press(true);
  EXPECT_EQ(right ? gc->buttonRightIsDown : gc->buttonLeftIsDown, true);
  EXPECT_EQ(m->ForwardState, right != c.facingLeft);
  EXPECT_EQ(m->BackwardState, right == c.facingLeft);
  Press(false);
  EXPECT_FALSE(gc->buttonRightIsDown || gc->buttonLeftIsDown);
  EXPECT_FALSE(m->ForwardState || m->BackwardState);
  Step(15, Frame);
  float moved = m->Rigidbody()->position().x - x0;
  EXPECT_GT(std::fabs(moved), 0.2f) << "one hop";
  EXPECT_EQ(moved > 0, right);
}

std::vector<PressCase> PressCases() {
  std::vector<PressCase> cases;
  static const char* const facings[] = {"FacingRight", "FacingLeft"};
  static const char* const sources[] = {"Button", "Arrow", "Letter"};
  static const char* const actions[] = {"Left", "Right", "Throw"};
  static std::vector<std::string> names;
  names.reserve(18);
  for (int f = 0; f < 2; ++f)
    for (int s = 0; s < 3; ++s)
      for (int a = 0; a < 3; ++a) {
        names.push_back(std::string(facings[f]) + sources[s] + actions[a]);
        cases.push_back({names.back().c_str(), f == 1, static_cast<Source>(s), static_cast<Action>(a)});
      }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Presses, UserPress, ::testing::ValuesIn(PressCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Two hands on the buttons stand the player still; letting one go frees the other direction.
TEST_F(UserControl, BothButtonsStandStill) {
  PlayerMotor* m = Controlled(false);
  UIPlayerController* ui = UIPlayerController::Current();
  ui->RightDown();
  ui->LeftDown();
  EXPECT_TRUE(m->StandStill);
  EXPECT_FALSE(m->ForwardState);
  ui->LeftUp();
  EXPECT_FALSE(m->StandStill);
}

// The throw button charges nothing without the ball, nor during the user's throw cool-down.
TEST_F(UserControl, ThrowButtonWithoutTheBallOrDuringTheCoolDown) {
  PlayerMotor* m = Controlled(false);
  UIPlayerController* ui = UIPlayerController::Current();
  ui->ThrowDown();
  EXPECT_FALSE(m->chargingThrow);
  ui->ThrowUp();
  ASSERT_TRUE(Grab(m));
  gc->throwCoolTimeForUserPlayer = 0;
  Step(1, Frame);
  ui->ThrowDown();
  EXPECT_FALSE(m->chargingThrow);
  ui->ThrowUp();
  EXPECT_EQ(ball()->Owner.get(), m) << "nothing thrown";
}

struct ReleaseCase {
  const char* name;
  float t;
  ShotDeviation deviation;
  float charge;  // negative: not checked
};

class ThrowRelease : public UserControl, public ::testing::WithParamInterface<ReleaseCase> {};

// Shooting 50, centre region, league match: the window is 0.4 to 0.5111 s and its perfect
// line 0.4556 +- 0.006 s.
TEST_P(ThrowRelease, JudgedAgainstTheWindowAndThePerfectLine) {
  const ReleaseCase& c = GetParam();
  PlayerMotor* m = Controlled(false);
  auto player = std::make_shared<Player>(*m->playerID);
  player->Shooting = 50;
  m->playerID = player;
  m->SetGoodShotWindow(DistanceToNet::Center);
  EXPECT_NEAR(m->minGoodShotInSeconds, 0.4f, 1e-5f);
  EXPECT_NEAR(m->maxGoodShotInSeconds, 0.51111f, 1e-4f);
  PlayerMotor::ThrowRelease r = m->JudgeRelease(c.t);
  EXPECT_EQ(r.deviation, c.deviation);
  if (c.charge >= 0) {
    EXPECT_NEAR(r.charge, c.charge, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ThrowRelease,
    ::testing::Values(ReleaseCase{"OnThePerfectLine", 0.45556f, ShotDeviation::NoDeviation, 1},
                      ReleaseCase{"PerfectLineEdge", 0.4615f, ShotDeviation::NoDeviation, 1},
                      ReleaseCase{"JustPastThePerfectLine", 0.4625f, ShotDeviation::NormalRandomized, -1},
                      ReleaseCase{"StartOfTheWindow", 0.4f, ShotDeviation::NormalRandomized, 0.997f},
                      ReleaseCase{"EndOfTheWindow", 0.5111f, ShotDeviation::NormalRandomized, -1},
                      ReleaseCase{"JustAfterTheWindow", 0.512f, ShotDeviation::LongRandomized, -1},
                      ReleaseCase{"Short", 0.2f, ShotDeviation::ShortRandomized, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class ChargeFrameRate : public UserControl, public ::testing::WithParamInterface<float> {};

// The charge is game time, whatever the frame rate; held past 2.125 s it releases by itself
// as a long shot.
TEST_P(ChargeFrameRate, ChargeRunsInGameTime) {
  const float dt = GetParam();
  PlayerMotor* m = Controlled(false);
  ASSERT_TRUE(Grab(m));
  ASSERT_TRUE(m->TryStartThrow());
  const float start = Time::time();
  StepSeconds(0.5f, dt);
  EXPECT_NEAR(m->chargeThrowTimer, Time::time() - start, dt * Time::timeScale() + 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !m->chargingThrow; }, 3));
  EXPECT_NEAR(Time::time() - start, m->maxThrowChargeTime + PlayerMotor::ForcedReleaseMargin, 0.05f);
  EXPECT_FALSE(ball()->Owner) << "released by itself";
  EXPECT_EQ(m->shotDeviation, ShotDeviation::LongRandomized);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ChargeFrameRate, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144),
                         [](const auto& info) {
                           return "Fps" + std::to_string(static_cast<int>(1 / info.param + 0.5f));
                         });

}  // namespace
}  // namespace slamvik::testing
