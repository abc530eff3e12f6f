/*
 * Keeps the score of the best-of-seven series in the tournament's current round. Forfeits and
 * played games both go through CurrentRound, which checks the index and fills an empty entry, so a
 * false result means no round was touched. None of these methods moves currentRound or lengthens
 * the round list.
 */
#include "src/profile/user_tournament.h"

#include "engine/culture/date_format.h"
#include "src/profile/tournament.h"

namespace slamvik {

namespace {
// A series is over once a side has more than this many games (best of seven).
constexpr int DecidingGames = 3;
}  // namespace

std::shared_ptr<UserTournament> UserTournament::CreateUserTournament(std::string endTime) {
  auto tournament = std::make_shared<UserTournament>();
  tournament->expiresAt = std::move(endTime);
  return tournament;
}

std::shared_ptr<UserTournament> UserTournament::CreateUserTournament(DateTime EndTime, const Tournament& tournament) {
  auto record = CreateUserTournament(Culture::FormatDateTime(EndTime, "G"));
  record->tournamentId = tournament.Id;
  return record;
}

RoundResult* UserTournament::CurrentRound() {
  if (currentRound < 0 || currentRound >= static_cast<int>(roundResults.size())) return nullptr;
  auto& round = roundResults[static_cast<size_t>(currentRound)];
  // Assigned through the reference, so the new record stays in roundResults and the returned raw
  // pointer has an owner.
  if (!round) round = std::make_shared<RoundResult>();
  return round.get();
}

bool UserTournament::RoundForfeit() {
  RoundResult* round = CurrentRound();
  if (!round) return false;
  round->userWins = 0;
  round->userLoses = WinsNeeded;
  round->roundStatus = RoundResult::RoundStatus::Finished;
  return true;
}

bool UserTournament::TournamentGamePlayed(int left, int right) {
  RoundResult* round = CurrentRound();
  if (!round) return false;
  if (right < left) ++round->userWins;
  if (left < right) ++round->userLoses;
  // At 3-3 the series goes on; a seventh game makes it 4-3 and finishes it.
  if (round->userWins > DecidingGames || round->userLoses > DecidingGames)
    round->roundStatus = RoundResult::RoundStatus::Finished;
  return true;
}

}  // namespace slamvik
