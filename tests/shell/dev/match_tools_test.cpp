// The match's developer tools: the win/lose shortcut through the normal end of a match, and
// the throw helper's plain launch velocity.

#include <vector>

#include "src/shell/dev/game_simulator.h"
#include "src/shell/dev/test_scene_thrower.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class GameSimulatorTest : public MatchTest {};

TEST_F(GameSimulatorTest, ShowsOnceTheMatchPlaysAndAWinEndsItOneToNilThroughTheNormalEnd) {
  LoadMatch();
  GameObject* panel = GameObject::Create("SimulatorPanel");
  // Hidden at first, so that finding it active later proves the simulator showed it.
  panel->SetActive(false);
  auto* simulator = GameObject::Create("GameSimulator")->AddComponent<GameSimulator>();
  simulator->panel = panel;
  Step(2, Frame);
  EXPECT_FALSE(panel->activeSelf()) << "the match does not play yet";
  KickOff();
  Step(1, Frame);
  EXPECT_TRUE(panel->activeSelf());
  // Read before the win, because the check further down is for exactly one more game and not for a
  // fixed total.
  const int played = holder->ProfileData->userProfile->gamesPlayed;
  simulator->Btn_Win();
  EXPECT_FALSE(panel->activeSelf());
  BallLands();  // a ball in the air is waited for, as at any end
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_EQ(gc->leftTeamScore, 1);
  EXPECT_EQ(gc->rightTeamScore, 0);
  // The recorded result and the banner are looked at only after another 3.5 seconds of match, not
  // at the moment the state turns to Ended.
  StepSeconds(3.5f, Frame);
  EXPECT_TRUE(gc->recordedProfileData);
  EXPECT_EQ(holder->ProfileData->userProfile->gamesPlayed, played + 1);
  EXPECT_TRUE(gc->matchEndAnimator->wonPanel->activeSelf()) << "the banner shows the user's win";
}

TEST_F(GameSimulatorTest, ALossEndsItNilToOne) {
  LoadMatch();
  // No panel is assigned here, so the lose button is also exercised without one.
  auto* simulator = GameObject::Create("GameSimulator")->AddComponent<GameSimulator>();
  KickOff();
  simulator->Btn_Lose();
  BallLands();
  EXPECT_EQ(gc->gameState, GameState::Ended);
  EXPECT_EQ(gc->leftTeamScore, 0);
  EXPECT_EQ(gc->rightTeamScore, 1);
  StepSeconds(3.5f, Frame);
  EXPECT_TRUE(gc->recordedProfileData);
  EXPECT_FALSE(gc->matchEndAnimator->wonPanel->activeSelf());
}

class ThrowHelperTest : public RuntimeTest {};

TEST_F(ThrowHelperTest, LaunchVelocityIsClampedToFifteen) {
  struct Case {
    Vector2 target, origin;
    float arc;
    Vector2 velocity;
  };
  // g = 9.81: vy = dy / t + g t / 2.
  const std::vector<Case> cases = {
      {{100, 0}, {0, 0}, 2, {15, 9.81f}}, {{4, 0}, {0, 0}, 2, {2.5f, 9.81f}}, {{-100, 0}, {0, 0}, 2, {-15, 9.81f}},
      {{0, 40}, {0, 0}, 2, {0, 15}},      {{0, -100}, {0, 0}, 2, {0, -15}},   {{5, 3}, {1, 1}, 1, {5, 6.905f}},
  };
  for (const Case& c : cases) {
    Vector2 v = ThrowHelperUtility::CalculateVelocityToTarget(c.target, c.origin, c.arc);
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.target.x << "," << c.target.y;
  }
}

}  // namespace
}  // namespace slamvik::testing
