// How a match is decided: the clock, the score limit, the buzzer beater and sudden death,
// against where the ball is (held, on the ground, in flight) and whether the scores are level.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

enum class BallAt { Held, Grounded, InFlight };
enum class Trigger { Clock, ScoreLimit };

struct EndCase {
  const char* name;
  Trigger trigger;
  BallAt ball;
  bool levelScores;
  bool buzzerBeater;
  // Straight after the trigger:
  GameState state;
  bool suddenDeath;
  bool banner;
  bool waitsForTheBall;  // the buzzer-beater routine runs
  // After the ball lands (only for cases that wait for it):
  GameState stateAfterLanding;
  bool suddenDeathAfterLanding;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndDecision : public MatchTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndDecision, Table) {
  const EndCase& c = GetParam();
  LoadMatch(1, [&](BaseGameSettings& rules) {
    rules.SetBuzzerBeater(c.buzzerBeater);
    if (c.trigger == Trigger::ScoreLimit) rules.SetScoreLimit(11);
  });
  KickOff();
  PlayerMotor* holderMotor = AddPlayer("Holder");
  AddPlayer("Opponent");
  gc->SetActorsActive(true);
  if (c.ball == BallAt::Held) ball()->Owner = holderMotor;
  if (c.ball == BallAt::Grounded) ball()->grounded = true;

  int left = c.levelScores ? 11 : 12, right = 11;
  if (c.trigger == Trigger::Clock) {
    gc->leftTeamScore = left;
    gc->rightTeamScore = right;
    RunClockOut();
  } else {
    Basket(left, right);
    StepSeconds(2.9f, Frame);
    EXPECT_EQ(gc->gameState, GameState::Playing) << "decided only 3 s after the basket";
    StepSeconds(0.2f, Frame);
  }

  EXPECT_EQ(gc->gameState, c.state);
  EXPECT_EQ(gc->IsSuddenDeath(), c.suddenDeath);
  EXPECT_EQ(gc->matchEndAnimator->startTimer, c.banner);
  EXPECT_EQ(gc->isBuzzerBeaterRunning, c.waitsForTheBall);
  if (c.banner) {
    EXPECT_TRUE(gc->matchEndAnimator->wonPanel->activeSelf());
    EXPECT_TRUE(gc->gameEndStasSaved);
  }
  if (c.state == GameState::Ended || c.waitsForTheBall) {
    EXPECT_FALSE(holderMotor->canMove) << "players are held at the end";
  }
  if (c.suddenDeath) {
    EXPECT_EQ(gc->gameDetails->GameLengthInSeconds(), 0);
    EXPECT_FALSE(gc->_useTimelimit);
    EXPECT_EQ(gc->gameDetails->ScoreLimit(), left + 1);
    EXPECT_EQ(gc->_startupTick, 5);
  }
  if (!c.waitsForTheBall && !(c.buzzerBeater && c.trigger == Trigger::Clock && c.state == GameState::Playing)) return;

  Step(1, Frame);
  EXPECT_EQ(gc->gameState, GameState::Playing) << "nothing changes while the ball is up";
  ball()->Owner = nullptr;
  BallLands();
  Step(1, Frame);
  EXPECT_EQ(gc->gameState, c.stateAfterLanding);
  EXPECT_EQ(gc->IsSuddenDeath(), c.suddenDeathAfterLanding);
  EXPECT_EQ(gc->matchEndAnimator->startTimer, !c.suddenDeathAfterLanding);
  EXPECT_FALSE(gc->isBuzzerBeaterRunning);
}

using GS = GameState;
constexpr bool Level = true, Apart = false, Buzzer = true, NoBuzzer = false;
INSTANTIATE_TEST_SUITE_P(
    Cases, EndDecision,
    ::testing::Values(EndCase{"ClockHeldApart", Trigger::Clock, BallAt::Held, Apart, NoBuzzer, GS::Ended, false, true,
                              false, GS::Playing, false},
                      EndCase{"ClockHeldLevel", Trigger::Clock, BallAt::Held, Level, NoBuzzer, GS::WaitingToStart, true,
                              false, false, GS::Playing, false},
                      EndCase{"ClockGroundedApart", Trigger::Clock, BallAt::Grounded, Apart, NoBuzzer, GS::Ended, false,
                              true, false, GS::Playing, false},
                      EndCase{"ClockGroundedLevel", Trigger::Clock, BallAt::Grounded, Level, NoBuzzer,
                              GS::WaitingToStart, true, false, false, GS::Playing, false},
                      EndCase{"ClockFlightApart", Trigger::Clock, BallAt::InFlight, Apart, NoBuzzer, GS::Playing, false,
                              false, true, GS::Ended, false},
                      EndCase{"ClockFlightLevel", Trigger::Clock, BallAt::InFlight, Level, NoBuzzer, GS::Playing, false,
                              false, true, GS::WaitingToStart, true},
                      EndCase{"BuzzerHeldApart", Trigger::Clock, BallAt::Held, Apart, Buzzer, GS::Playing, false, false,
                              false, GS::Ended, false},
                      EndCase{"BuzzerFlightLevel", Trigger::Clock, BallAt::InFlight, Level, Buzzer, GS::Playing, false,
                              false, false, GS::WaitingToStart, true},
                      EndCase{"LimitHeldApart", Trigger::ScoreLimit, BallAt::Held, Apart, NoBuzzer, GS::Ended, false,
                              true, false, GS::Playing, false},
                      EndCase{"LimitGroundedApart", Trigger::ScoreLimit, BallAt::Grounded, Apart, Buzzer, GS::Ended,
                              false, true, false, GS::Playing, false},
                      EndCase{"LimitGroundedLevel", Trigger::ScoreLimit, BallAt::Grounded, Level, NoBuzzer,
                              GS::WaitingToStart, true, false, false, GS::Playing, false},
                      // The limit reached with the ball up waits for it to land, whatever the clock shows.
                      EndCase{"LimitFlightApart", Trigger::ScoreLimit, BallAt::InFlight, Apart, NoBuzzer, GS::Playing,
                              false, false, true, GS::Ended, false}),
    [](const auto& info) { return std::string(info.param.name); });

class MatchEnd : public MatchTest {};

TEST_F(MatchEnd, AThreePointerFromTenReachesALimitOfElevenAndEndsThreeSecondsLater) {
  LoadMatch(1, [](BaseGameSettings& r) { r.SetScoreLimit(11); });
  KickOff();
  ball()->grounded = true;
  Basket(0, 10);
  StepSeconds(3.1f, Frame);
  EXPECT_EQ(gc->gameState, GameState::WaitingToStart) << "below the limit the match resumes";
  KickOff();
  ball()->grounded = true;
  Basket(0, 13);
  StepSeconds(3.1f, Frame);
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_FALSE(gc->matchEndAnimator->wonPanel->activeSelf());
}

TEST_F(MatchEnd, InSuddenDeathTheNextBasketOfEitherSideWins) {
  LoadMatch();
  KickOff();
  gc->leftTeamScore = gc->rightTeamScore = 4;
  BallLands();
  RunClockOut();
  ASSERT_TRUE(gc->IsSuddenDeath());
  KickOff();
  StepSeconds(30.0f, Frame);
  EXPECT_EQ(gc->gameState, GameState::Playing) << "no clock in sudden death";
  Basket(4, 6);  // the ball is still in flight: sudden death decides at once
  StepSeconds(3.1f, Frame);
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_FALSE(gc->matchEndAnimator->wonPanel->activeSelf());
}

TEST_F(MatchEnd, TheBannerOpensTheEndPanelThreeSecondsLaterOnce) {
  LoadMatch();
  KickOff();
  int ends = 0;
  auto c = gc->Del_GameEnds.Subscribe([&] { ++ends; });
  gc->leftTeamGameData.dunks = 3;
  gc->leftTeamGameData.shotsTaken = 5;
  gc->leftTeamScore = 2;
  BallLands();
  RunClockOut();
  ASSERT_EQ(gc->gameState, GameState::Ended);
  EXPECT_EQ(gc->mainUI->lDunkCounter_TEMP, 3);
  StepSeconds(1.0f, Frame);
  BallLands();  // a bouncing ball keeps telling the match; the end panel is not delayed
  StepSeconds(2.1f, Frame);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(gc->mainUI->gameEndPanel->activeSelf());
  EXPECT_FALSE(gc->mainUI->inputPanel->activeSelf());
  EXPECT_TRUE(gc->recordedProfileData);
  EXPECT_EQ(gc->mainUI->endScoreText->text(), "02  -  00");
  EXPECT_EQ(gc->leftTeamGameData.dunks, 0);
  EXPECT_EQ(gc->leftTeamGameData.shotsTaken, 0);
  EXPECT_EQ(gc->gamePlayed, 0);
  StepSeconds(5.0f, Frame);
  EXPECT_EQ(ends, 1);
}

// A basket scheduled its outcome before the match was decided; the outcome must not run after.
TEST_F(MatchEnd, ADecisionCancelsAPendingResume) {
  LoadMatch(1, [](BaseGameSettings& r) { r.SetBuzzerBeater(true); });
  KickOff();
  RunClockOut();
  ASSERT_EQ(gc->gameState, GameState::Playing);
  Basket(2, 0);
  ASSERT_TRUE(gc->IsInvoking("ResumeGame"));
  BallLands();  // the ball drops out of the net with the clock at 0
  ASSERT_EQ(gc->gameState, GameState::Ended);
  EXPECT_FALSE(gc->IsInvoking("ResumeGame"));
  StepSeconds(5.0f, Frame);
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_EQ(gc->_startupTick, 0) << "no new count-in after the end";
}

TEST_F(MatchEnd, ADecisionCancelsAPendingFinish) {
  LoadMatch();
  KickOff();
  RunClockOut();
  ASSERT_TRUE(gc->isBuzzerBeaterRunning);
  Basket(3, 0);  // a basket during the last flight
  ASSERT_TRUE(gc->IsInvoking("FinishGame"));
  BallLands();
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_FALSE(gc->IsInvoking("FinishGame"));
}

// After the clock a ball that comes to rest without touching the floor (on the players' heads)
// ends its flight a second later: the match is decided, or a tie goes to sudden death, instead
// of waiting for ever.
TEST_F(MatchEnd, ABallAtRestOffTheFloorAfterTheClockIsTreatedAsLanded) {
  for (int left : {2, 0}) {
    SCOPED_TRACE(left ? "decided" : "tied");
    LoadMatch();
    KickOff();  // the parked ball: still, and not on the ground
    ASSERT_FALSE(ball()->Grounded());
    gc->leftTeamScore = left;
    RunClockOut();
    EXPECT_TRUE(gc->isBuzzerBeaterRunning) << "the ball is up: the decision waits for it";
    StepSeconds(1.2f, Frame);
    if (left)
      EXPECT_EQ(gc->gameState, GameState::Ended);
    else
      EXPECT_TRUE(gc->isSuddenDeath);
    EXPECT_FALSE(gc->isBuzzerBeaterRunning);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace slamvik::testing
