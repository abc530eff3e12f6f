#pragma once
// The tournament the user is playing: when it expires, which catalogue tournament it is, the
// round being played (an index into roundResults) and the rounds so far. Entries of the
// round list may be empty. Stored by the game-data holder in "/UserTournament.json".

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "src/profile/round_result.h"

namespace slamvik {

class Tournament;

class UserTournament final {
 public:
  // A record holding only the expiry text (the culture's general date-time text).
  static std::shared_ptr<UserTournament> CreateUserTournament(std::string endTime);
  // A new running tournament of `tournament`, ending at `EndTime` (kept as the culture's
  // general date-time text), at round 0 with no round yet.
  static std::shared_ptr<UserTournament> CreateUserTournament(DateTime EndTime, const Tournament& tournament);

  // The current round, or nothing when currentRound is off the list. An empty entry gets a
  // new NotStarted record first, so a round being played always has one.
  RoundResult* CurrentRound();
  // The current round is given up: 0 wins, WinsNeeded losses, Finished. False (nothing
  // changed) when currentRound is off the list.
  bool RoundForfeit();
  // One game of the current round from the two scores: a win when the right score is below
  // the left, a loss when the left is below the right, neither on a draw; the round is
  // Finished once wins or losses pass 3. False (nothing changed) when currentRound is off
  // the list.
  bool TournamentGamePlayed(int left, int right);

  int NumMatches = 7;  // not stored
  int WinsNeeded = 4;  // not stored
  std::string expiresAt;
  int tournamentId = 0;
  int currentRound = 0;
  std::vector<std::shared_ptr<RoundResult>> roundResults;
};

}  // namespace slamvik
