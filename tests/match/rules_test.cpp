// The match rules and the development panel that carries a copy of them.

#include <gtest/gtest.h>

#include "src/match/delayed_game_setup.h"
#include "src/profile/base_game_settings.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Pins the ranges and defaults of BaseGameSettings, then checks how far the development panel's
// own copy of those rules reaches into a match. The clamp cases send the same inputs through the
// constructor and through the setters, which must agree. The panel test presses the buttons before
// the match is set up, then steps to WaitingToStart to see which values survived.
struct RulesCase {
  int players, length, limit;
  int expectPlayers, expectLength, expectLimit;
};

class RulesClamp : public ::testing::TestWithParam<RulesCase> {};

TEST_P(RulesClamp, ConstructorAndSettersClamp) {
  const RulesCase& c = GetParam();
  BaseGameSettings built(c.players, c.length, c.limit, true);
  EXPECT_EQ(built.PlayersPerTeam(), c.expectPlayers);
  EXPECT_EQ(built.GameLengthInSeconds(), c.expectLength);
  EXPECT_EQ(built.ScoreLimit(), c.expectLimit);
  EXPECT_TRUE(built.BuzzerBeater());
  BaseGameSettings set;
  set.SetPlayersPerTeam(c.players);
  set.SetGameLengthInSeconds(c.length);
  set.SetScoreLimit(c.limit);
  EXPECT_EQ(set.PlayersPerTeam(), c.expectPlayers);
  EXPECT_EQ(set.GameLengthInSeconds(), c.expectLength);
  EXPECT_EQ(set.ScoreLimit(), c.expectLimit);
}

// The ranges are 1 to 6 players, 0 to 600 seconds and a score limit of 0 to 99. So {0, -5, -1}
// becomes {1, 0, 0}, while 600 and 99 themselves pass unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, RulesClamp,
                         ::testing::Values(RulesCase{2, 999999, 999999, 2, 600, 99}, RulesCase{0, -5, -1, 1, 0, 0},
                                           RulesCase{7, 600, 99, 6, 600, 99}, RulesCase{3, 90, 11, 3, 90, 11}));

TEST(Rules, Defaults) {
  BaseGameSettings d;
  EXPECT_EQ(d.PlayersPerTeam(), 1);
  EXPECT_EQ(d.GameLengthInSeconds(), 120);
  EXPECT_EQ(d.ScoreLimit(), 0);
  EXPECT_FALSE(d.BuzzerBeater());
  EXPECT_EQ(BaseGameSettings(9).PlayersPerTeam(), 6);
  EXPECT_EQ(BaseGameSettings(9).GameLengthInSeconds(), 120);
  d.SetBaseStealChance(7.5f);
  EXPECT_EQ(d.BaseStealChance(), 7.5f) << "the steal chance is not clamped";
  EXPECT_EQ(d.throwChargeAccuracyMod, 2.0f);
}

class RulesPanel : public MatchTest {};

TEST_F(RulesPanel, ButtonsStayInRangeAndOnlyTheSpeedReachesTheMatch) {
  // A team size of 2 differs from the default of 1 and from the 6 the panel is driven to, so the
  // final check can tell where the panel's value came from.
  LoadMatch(1, [](BaseGameSettings& r) { r.SetPlayersPerTeam(2); });
  DelayedGameSetup* panel = DelayedGameSetup::Current();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->gameSpeed, 1.0f) << "read from the engine's time scale";
  for (int k = 0; k < 10; ++k) panel->UI_AdjustPlayersPerTeam(true);
  EXPECT_EQ(panel->playersPerTeam, 6);
  for (int k = 0; k < 3; ++k) panel->UI_AdjustGameLength(false);
  EXPECT_EQ(panel->gameLengthInSeconds, 45);
  EXPECT_EQ(panel->gameLengthLabel, "00:45");
  for (int k = 0; k < 200; ++k) panel->UI_AdjustGameLength(true);
  EXPECT_EQ(panel->gameLengthLabel, "10:00");
  panel->UI_AdjustScoreLimit(false);
  EXPECT_EQ(panel->scoreLimit, 0);
  panel->UI_ToggleBuzzerBeater();
  EXPECT_FALSE(panel->buzzerBeaterImage->activeSelf());
  panel->UI_AdjustGameSpeed(true);
  EXPECT_EQ(panel->gameSpeedLabel, "1.05");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.05f);
  // The speed button changes the global time scale, so it is put back to 1 before the match is
  // stepped on.
  Time::SetTimeScale(1);

  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  EXPECT_EQ(panel->playersPerTeam, 2) << "the set-up copies the holder's team size into the panel";
  // The panel was left at 600 seconds ("10:00"), yet the match keeps the default 120.
  EXPECT_EQ(gc->gameDetails->GameLengthInSeconds(), 120) << "the panel's length does not reach the match";
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
