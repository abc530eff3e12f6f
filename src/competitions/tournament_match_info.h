#pragma once
// One game of a tournament series: both scores and each side's statistics. The user is the
// left side of the match.

#include "src/competitions/current_game_data.h"

namespace slamvik {

class TournamentMatchInfo final {
 public:
  enum class MatchResult { Game_Unplayed = 0, Game_Won = 1, Game_Lost = 2 };

  TournamentMatchInfo() = default;
  // Both scores, no statistics.
  TournamentMatchInfo(int userTeamScore, int opponentTeamScore)
      : userTeamScore(userTeamScore), opponentTeamScore(opponentTeamScore) {}
  TournamentMatchInfo(int leftTeamScore, int rightTeamScore, const CurrentGameData& leftTeam,
                      const CurrentGameData& rightTeam)
      : userTeamScore(leftTeamScore),
        opponentTeamScore(rightTeamScore),
        userDunks(leftTeam.dunks),
        userShotsTaken(leftTeam.shotsTaken),
        userSteals(leftTeam.ballSteals),
        userRebounds(leftTeam.rebounds),
        userPasses(leftTeam.passes),
        opponentDunks(rightTeam.dunks),
        opponentShotsTaken(rightTeam.shotsTaken),
        opponentSteals(rightTeam.ballSteals),
        opponentRebounds(rightTeam.rebounds),
        opponentPasses(rightTeam.passes) {}

  // A level game reads as not played: the series strip leaves its slot empty.
  MatchResult GetResult() const {
    if (userTeamScore > opponentTeamScore) return MatchResult::Game_Won;
    if (userTeamScore < opponentTeamScore) return MatchResult::Game_Lost;
    return MatchResult::Game_Unplayed;
  }

  int userTeamScore = 0;
  int opponentTeamScore = 0;
  int userDunks = 0, userShotsTaken = 0, userSteals = 0, userRebounds = 0, userPasses = 0;
  int opponentDunks = 0, opponentShotsTaken = 0, opponentSteals = 0, opponentRebounds = 0, opponentPasses = 0;
};

}  // namespace slamvik
