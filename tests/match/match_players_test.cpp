// The players in a match: placed one per side, held and released by the match, landing on
// the match's held buttons, and standing on the ball they hold.

#include <gtest/gtest.h>

#include "engine/physics/rigidbody_2d.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/match_scenes.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class MatchPlayers : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadMatch();
    CreateCourtFloor();  // the court's own scene is not loaded here
    KickOff();
  }
  PlayerMotor* Motor(int index) const {
    return gc->_playerGOList.at(static_cast<size_t>(index))->GetComponentInChildren<PlayerMotor>();
  }
  PlayerMotor* UserSide() const { return Motor(0); }
  bool StepUntilStanding(PlayerMotor* m, float seconds) {
    return StepUntil([&] { return m->Grounded() && m->Rigidbody()->velocity().magnitude() < 0.05f; }, seconds);
  }
};

TEST_F(MatchPlayers, OnePlayerPerSideStandsOnTheFloorAtKickOff) {
  ASSERT_EQ(gc->_playerGOList.size(), 2u);
  PlayerMotor* user = Motor(0);
  PlayerMotor* opponent = Motor(1);
  EXPECT_FALSE(user->facingLeft);
  EXPECT_TRUE(opponent->facingLeft);
  EXPECT_LT(gc->_playerGOList[1]->transform().localScale().x, 0) << "the computer's side is mirrored";
  EXPECT_EQ(gc->_playableTeamGoList.size(), 1u);
  EXPECT_EQ(gc->_opponentplayableTeamGoList.size(), 1u);
  EXPECT_TRUE(user->canMove) << "the user's side is released at kick-off";
  EXPECT_TRUE(StepUntil([&] { return opponent->canMove; }, 0.55f)) << "the computer's side within its reaction time";
  for (PlayerMotor* m : {user, opponent}) {
    ASSERT_TRUE(StepUntilStanding(m, 3));
    float y = m->Rigidbody()->position().y;
    EXPECT_GT(y, CourtFloorTop + 0.5f);
    EXPECT_LT(y, 0);
  }
  EXPECT_LT(user->Rigidbody()->position().x, 0);
  EXPECT_GT(opponent->Rigidbody()->position().x, 0);
}

// A basket holds the players; the next count-in replaces them with fresh ones.
TEST_F(MatchPlayers, HeldAtABasketAndPlacedAfreshForTheNextPlay) {
  GameObject* before = gc->_playerGOList.front();
  uint64_t beforeId = before->instanceId();
  Basket(2, 0);
  EXPECT_FALSE(UserSide()->canMove);
  ASSERT_TRUE(StepToState(GameState::WaitingToStart, 5));
  ASSERT_EQ(gc->_playerGOList.size(), 2u);
  EXPECT_NE(gc->_playerGOList.front()->instanceId(), beforeId);
  EXPECT_FALSE(UserSide()->canMove) << "held through the count-in";
  KickOff();
  EXPECT_TRUE(UserSide()->canMove);
}

struct ButtonsCase {
  const char* name;
  bool right, left;
  int hopsAfterLanding;
  bool forward;
};

class MatchButtons : public MatchPlayers, public ::testing::WithParamInterface<ButtonsCase> {};

// On landing, a right-facing player with no held direction of its own takes the match's held
// buttons: one button hops that way, both stand still.
TEST_P(MatchButtons, LandingReadsTheHeldButtons) {
  const ButtonsCase& c = GetParam();
  PlayerMotor* m = UserSide();
  ASSERT_TRUE(StepUntilStanding(m, 3));
  int jumps = 0;
  ScopedConnection jumped = m->Del_OnJump.Subscribe([&] { ++jumps; });
  m->StandStill = false;
  m->PlayerController_OnButtonChange(true, true);
  m->PlayerController_OnButtonChange(true, false);
  ASSERT_TRUE(StepUntil([&] { return !m->Grounded(); }, 1));
  gc->buttonRightIsDown = c.right;
  gc->buttonLeftIsDown = c.left;
  ASSERT_TRUE(StepUntil([&] { return m->Grounded(); }, 3));
  Step(2, Frame);
  EXPECT_EQ(jumps, 1 + c.hopsAfterLanding);
  EXPECT_EQ(m->StandStill, c.right && c.left);
  if (c.hopsAfterLanding > 0) {
    EXPECT_EQ(m->previousMoveState, c.forward ? PreviousMoveState::MovingForward : PreviousMoveState::MovingBackward);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MatchButtons,
                         ::testing::Values(ButtonsCase{"right", true, false, 1, true},
                                           ButtonsCase{"left", false, true, 1, false},
                                           ButtonsCase{"both", true, true, 0, false},
                                           ButtonsCase{"none", false, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holding a ball that lies on the ground counts as standing, and shortens the forward
// cool-down so the holder can hop off it at once.
TEST_F(MatchPlayers, StandingOnTheHeldBallCountsAsStanding) {
  PlayerMotor* m = UserSide();
  ASSERT_TRUE(StepUntilStanding(m, 3));
  ASSERT_TRUE(ball());
  ASSERT_TRUE(StepUntil([&] { return ball()->_grabTimer <= 0; }, 0.1f)) << "a new ball's short grab cool-down";
  ASSERT_TRUE(ball()->BasketBallCollider_OnBallGrabbed(m, m->dunkArmController->myHandTransform));
  EXPECT_TRUE(m->hasBall);
  m->groundContacts = 0;
  EXPECT_FALSE(m->Grounded());
  ball()->grounded = true;
  EXPECT_TRUE(m->BallGrounded());
  EXPECT_TRUE(m->Grounded());
  m->m_forwardImpulseTimer = 1;
  m->TickTimers(0.02f);
  EXPECT_NEAR(m->m_forwardImpulseTimer, 0.03f, 1e-5f);
}

}  // namespace
}  // namespace slamvik::testing
