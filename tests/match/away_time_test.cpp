// The away-from-app penalty: time away gives the computer's side points and dunks and runs
// the clock down.

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "src/profile/new_user_stage_controller.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Leaves and re-enters the app on a fake clock, with no frame stepped between, so any change in
// score or match time comes from the absence alone.
class AwayTime : public MatchTest {
 protected:
  // The penalty is settled inside the resuming call, so tests can read the score straight after
  // it. The clock must advance between the two calls, as that gap is the time counted.
  void Away(double seconds) {
    Application::SetPaused(true);
    EXPECT_TRUE(gc->isGameInBackground);
    clock->Advance(TimeSpan::FromSeconds(seconds));
    Application::SetPaused(false);
  }
};

// Seconds away, then the points and dunks expected for the right side.
struct AwayCase {
  double seconds;
  int points;
  int dunks;
};

class AwayPenalty : public AwayTime, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AwayPenalty, RightSideGainsTwoPointsAndADunkPerTenSecondsRoundedHalfToEven) {
  LoadMatch();
  KickOff();
  float clockBefore = gc->_currentGameTime;
  Away(GetParam().seconds);
  EXPECT_EQ(gc->rightTeamScore, GetParam().points);
  EXPECT_EQ(gc->rightTeamGameData.dunks, GetParam().dunks);
  EXPECT_EQ(gc->leftTeamScore, 0);
  // The scoreboard pads to two digits, so 4 points read "04".
  EXPECT_EQ(gc->mainUI->rightTeamScore->text(),
            (GetParam().points < 10 ? "0" : "") + std::to_string(GetParam().points));
  // The clock loses at least one second: 0.4 away costs 1, though it scores nothing.
  double counted = GetParam().seconds < 1 ? 1 : GetParam().seconds;
  EXPECT_NEAR(clockBefore - gc->_currentGameTime, counted, 1e-3);
  EXPECT_FALSE(gc->tooMuchAwayTime);
}

// Ties go to the even count: 25 gives 2.5, so 2 dunks and 4 points, while 35 gives 3.5, so 4 dunks
// and 8 points. Names use tenths of a second because a test name cannot hold a decimal point.
INSTANTIATE_TEST_SUITE_P(Cases, AwayPenalty,
                         ::testing::Values(AwayCase{25, 4, 2}, AwayCase{35, 8, 4}, AwayCase{0.4, 0, 0},
                                           AwayCase{4.9, 0, 0}, AwayCase{15, 4, 2}, AwayCase{109, 22, 11}),
                         [](const auto& info) { return "away_" + std::to_string(int(info.param.seconds * 10)); });

// The penalty counts the time really spent away, whatever the device's date says on return.
TEST_F(AwayTime, ChangingTheDateWhileAwayNeitherAvoidsNorRaisesThePenalty) {
  LoadMatch();
  KickOff();
  for (int days : {-1, -400, 3}) {
    const int before = gc->rightTeamScore;
    gc->_currentGameTime = 100;
    Application::SetPaused(true);
    clock->Advance(TimeSpan::FromSeconds(25));
    // Moves the date only after the 25 seconds have passed, so a penalty based on dates would be
    // off by days.
    clock->SetUtc(Clock::UtcNow().AddDays(days));
    Application::SetPaused(false);
    EXPECT_EQ(gc->rightTeamScore - before, 4) << days << " days";
    EXPECT_NEAR(100 - gc->_currentGameTime, 25, 1e-3) << days << " days";
  }
}

TEST_F(AwayTime, LongAbsencesAreReplacedByADrawFromSeventyTo119Seconds) {
  LoadMatch();
  KickOff();
  // Repeated because the length is random; 70 seconds make 7 dunks and 119 make 12, hence the
  // bounds.
  for (int k = 0; k < 40; ++k) {
    int before = gc->rightTeamScore;
    gc->_currentGameTime = 500;
    Away(180);
    int n = (gc->rightTeamScore - before) / 2;
    EXPECT_GE(n, 7);
    EXPECT_LE(n, 12);
    EXPECT_GE(500 - gc->_currentGameTime, 70.0f);
    EXPECT_LE(500 - gc->_currentGameTime, 119.0f);
  }
}

TEST_F(AwayTime, AwayLongerThanTheClockPlusTenSecondsMarksTooMuchAwayTime) {
  LoadMatch();
  KickOff();
  gc->_currentGameTime = 30;
  Away(39);
  EXPECT_FALSE(gc->tooMuchAwayTime);
  // Refilled because the first absence ran it down. With 30 left, 39 stays under the limit and 40
  // meets it exactly.
  gc->_currentGameTime = 30;
  Away(40);
  EXPECT_TRUE(gc->tooMuchAwayTime);
}

TEST_F(AwayTime, TheFirstTutorialIsSpared) {
  GameObject::Create("Stages")->AddComponent<NewUserStageController>()->currentUserStage =
      NewUserStage::UserInitialised;
  LoadMatch();
  KickOff();
  float clockBefore = gc->_currentGameTime;
  Away(60);
  EXPECT_EQ(gc->rightTeamScore, 0);
  // Exact equality: not even the one-second minimum is taken.
  EXPECT_EQ(gc->_currentGameTime, clockBefore);
}

TEST_F(AwayTime, AppliesBeforeKickOffToo) {
  LoadMatch();
  Away(25);
  EXPECT_EQ(gc->rightTeamScore, 4);
}

// Once the result is stored the banner and the record must agree: the score is final.
TEST_F(AwayTime, NeverChangesTheScoreAfterTheResultIsStored) {
  LoadMatch();
  KickOff();
  // A 4-0 lead makes the check telling: 60 seconds would add 12 points and turn the win into a
  // loss.
  gc->leftTeamScore = 4;
  BallLands();
  RunClockOut();
  ASSERT_EQ(gc->gameState, GameState::Ended);
  ASSERT_TRUE(gc->gameEndStasSaved);
  Away(60);
  EXPECT_EQ(gc->rightTeamScore, 0);
  EXPECT_EQ(gc->rightTeamGameData.dunks, 0);
  EXPECT_TRUE(gc->tooMuchAwayTime) << "the rematch offer still learns of the absence";
  StepSeconds(3.5f, Frame);
  EXPECT_EQ(gc->mainUI->endScoreText->text(), "04  -  00");
  EXPECT_TRUE(gc->matchEndAnimator->wonPanel->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
