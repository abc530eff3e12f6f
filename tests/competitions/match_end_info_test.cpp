/*
 * Checks the two records of a finished game: a carrier component that holds the scores and the
 * court while scenes change, and a plain value that holds one tournament game. The first test
 * takes the carrier through a real scene load; the other two construct the value directly and read
 * back its fields and its result.
 */
#include "src/competitions/match_end_info.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/scene.h"
#include "src/competitions/tournament_match_info.h"
#include "src/profile/level.h"
#include "src/shell/game_settings.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using MatchEndInfoTest = RuntimeTest;

// The end of a match as the result screens read it: both scores and the court played, kept
// across the load back to the menu.
TEST_F(MatchEndInfoTest, KeepsTheScoresAndTheCourtAcrossSceneLoads) {
  SceneManager::Register("Court", -1, [](Scene&) {});
  SceneManager::LoadScene("Court");
  auto court = std::make_shared<Level>();
  court->Name = "Harbour";
  // Init is given just the two scores, so the level expected below has to come from this data
  // asset.
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
  auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  info->Init(21, 17);
  // Loading a scene again would destroy an ordinary object of the old one, so finding the same
  // pointer in Current() shows that the carrier persists.
  SceneManager::LoadScene("Court");
  ASSERT_EQ(MatchEndInfo::Current(), info);
  EXPECT_EQ(info->team1Score, 21);
  EXPECT_EQ(info->team2Score, 17);
  EXPECT_EQ(info->level, court);
}

TEST_F(MatchEndInfoTest, ATournamentGameTakesEachSidesStatistics) {
  CurrentGameData user, opponent;
  user.dunks = 3;
  user.shotsTaken = 9;
  user.ballSteals = 2;
  user.rebounds = 4;
  user.passes = 5;
  // The opponent's other three fields stay unset, so the zeros expected below show both the
  // defaults and that no user value lands on the wrong side.
  opponent.dunks = 1;
  opponent.passes = 7;
  TournamentMatchInfo game(12, 10, user, opponent);
  EXPECT_EQ(game.userTeamScore, 12);
  EXPECT_EQ(game.opponentTeamScore, 10);
  EXPECT_EQ(std::tie(game.userDunks, game.userShotsTaken, game.userSteals, game.userRebounds, game.userPasses),
            std::make_tuple(3, 9, 2, 4, 5));
  EXPECT_EQ(std::tie(game.opponentDunks, game.opponentShotsTaken, game.opponentSteals, game.opponentRebounds,
                     game.opponentPasses),
            std::make_tuple(1, 0, 0, 0, 7));
}

TEST_F(MatchEndInfoTest, AGameOfTwoScoresHasNoStatisticsAndALevelGameReadsAsUnplayed) {
  TournamentMatchInfo game(9, 11);
  EXPECT_EQ(std::tie(game.userTeamScore, game.opponentTeamScore), std::make_tuple(9, 11));
  EXPECT_EQ(std::tie(game.userDunks, game.userShotsTaken, game.userSteals, game.userRebounds, game.userPasses,
                     game.opponentDunks, game.opponentShotsTaken, game.opponentSteals, game.opponentRebounds,
                     game.opponentPasses),
            std::make_tuple(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  using Result = TournamentMatchInfo::MatchResult;
  struct Case {
    int user, opponent;
    Result result;
  };
  // Equal scores read as unplayed whatever their height: 10-10 gives the same result as 0-0.
  for (const Case& c : {Case{12, 10, Result::Game_Won}, Case{9, 11, Result::Game_Lost},
                        Case{10, 10, Result::Game_Unplayed}, Case{0, 0, Result::Game_Unplayed}})
    EXPECT_EQ(TournamentMatchInfo(c.user, c.opponent).GetResult(), c.result) << c.user << " - " << c.opponent;
}

}  // namespace
}  // namespace slamvik::testing
