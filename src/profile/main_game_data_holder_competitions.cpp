// The competition records through the holder: the running tournament and its reward sets,
// the coins won per court tier, the running championship with its lives and cup, and the
// win counts of all three. Each change is written to its record's file at once.

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "src/profile/championship.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"

namespace slamvik {

namespace {
// A championship starts with this many lives, and both a paid continue and ResetChampionshipLives
// restore to it. GetCurrentLives also answers with it while no championship is running, so that
// case reads as full lives and not as none left.
constexpr int FullLives = 4;

// Counted from the present UTC time, not from an earlier expiry. A continue therefore gives the
// full span from the moment of payment, whatever was left of the old one.
std::string ExpiryFromNow(int hours) { return Culture::FormatDateTime(Clock::UtcNow().AddHours(hours), "G"); }
}  // namespace

// Hands out a borrowed pointer into the profile, which dies when userTournament is reset or
// replaced. On null the warning is logged already under the caller's name, so callers just return.
UserTournament* MainGameDataHolder::RunningTournament(const char* operation) const {
  if (UserTournament* t = ProfileData->userTournament.get()) return t;
  Log::Warning(Log::Text(operation, ": no tournament is running; nothing changes"));
  return nullptr;
}

UserChampionship* MainGameDataHolder::RunningChampionship(const char* operation) const {
  if (UserChampionship* c = ProfileData->userChampionship.get()) return c;
  Log::Warning(Log::Text(operation, ": no championship is running; nothing changes"));
  return nullptr;
}

// With nobody listening the request is logged and dropped. It is not kept for a menu that
// subscribes later.
void MainGameDataHolder::ShowMenu(const char* menu) {
  if (OnMenuAsked.empty()) {
    Log::Info(Log::Text("menu '", menu, "' asked for with no menus to show it"));
    return;
  }
  OnMenuAsked.Raise(menu);
}

// ---- tournament ----

void MainGameDataHolder::AddRound(RoundResult::RoundStatus status, bool fireEvent) {
  UserTournament* t = RunningTournament("AddRound");
  if (!t) return;
  auto round = std::make_shared<RoundResult>();
  round->roundStatus = status;
  // The new round goes to the end of the list and currentRound stays where it is.
  // AdvanceTournamentRound is the method that moves both together.
  t->roundResults.push_back(std::move(round));
  SaveUserTournament(fireEvent);
}

void MainGameDataHolder::SetRoundStatus(int round, RoundResult::RoundStatus status) {
  UserTournament* t = RunningTournament("SetRoundStatus");
  if (!t) return;
  // The size is cast to int so that a negative round is compared as negative; against the unsigned
  // size, -1 would turn into a huge number. With 3 rounds, 0 to 2 pass, while -1 and 3 are
  // refused.
  if (round < 0 || round >= static_cast<int>(t->roundResults.size())) {
    Log::Warning(Log::Text("SetRoundStatus: round ", round, " is not in the tournament's ", t->roundResults.size(),
                           " rounds; nothing changes"));
    return;
  }
  auto& entry = t->roundResults[static_cast<size_t>(round)];
  // An entry of the list can be a null pointer. It gets a blank round first, so the status has a
  // place to go.
  if (!entry) entry = std::make_shared<RoundResult>();
  entry->roundStatus = status;
  SaveUserTournament(false);
}

// Closes the current round as collected, appends a blank one for the next, then moves the index.
// The new entry is appended at the end wherever currentRound points, so the index and the list's
// last entry agree only while they advance together.
void MainGameDataHolder::AdvanceTournamentRound(const Tournament& tournament) {
  UserTournament* t = RunningTournament("AdvanceTournamentRound");
  if (!t) return;
  RoundResult* current = t->CurrentRound();
  if (!current) {
    Log::Warning(Log::Text("AdvanceTournamentRound: the current round ", t->currentRound,
                           " is not in the round list; nothing changes"));
    return;
  }
  current->roundStatus = RoundResult::RoundStatus::RewardCollected;
  t->roundResults.push_back(std::make_shared<RoundResult>());
  // The index may reach Rounds itself but not pass it: with Rounds 3, a current round of 2 becomes
  // 3 and a further call leaves it at 3. The inner max keeps the upper bound from falling below 0,
  // since std::clamp needs its bounds in order.
  t->currentRound = std::clamp(t->currentRound + 1, 0, std::max(0, tournament.Rounds));
  SaveUserTournament(false);
}

void MainGameDataHolder::ResetCurrentRound() {
  UserTournament* t = RunningTournament("ResetCurrentRound");
  if (!t) return;
  if (t->roundResults.empty()) {
    Log::Warning("ResetCurrentRound: the tournament has no round to start again; nothing changes");
    return;
  }
  // Works on the last entry, not on the one currentRound names. A new object replaces the old one,
  // so the opponent's tag and team go together with the status.
  t->roundResults.back() = std::make_shared<RoundResult>();
  SaveUserTournament(false);
}

// The active round is taken to be the last entry of the list, as in ResetCurrentRound. AddRound or
// AdvanceTournamentRound must therefore have appended the round before its opponent is set.
void MainGameDataHolder::SetActiveRoundOpponent(const std::string& gamerTag, std::shared_ptr<UserTeam> team) {
  UserTournament* t = RunningTournament("SetActiveRoundOpponent");
  if (!t) return;
  if (t->roundResults.empty()) {
    Log::Warning("SetActiveRoundOpponent: the tournament has no round; nothing changes");
    return;
  }
  auto& last = t->roundResults.back();
  if (!last) last = std::make_shared<RoundResult>();
  last->opponentGamerTag = gamerTag;
  last->opponentUserTeam = std::move(team);
  SaveUserTournament(false);
}

void MainGameDataHolder::ForfeitSeries() {
  UserTournament* t = RunningTournament("ForfeitSeries");
  if (!t) return;
  // RoundForfeit changes the record itself and answers false when the current round is not in the
  // list. The file is written after a success alone.
  if (!t->RoundForfeit()) {
    Log::Warning(Log::Text("ForfeitSeries: the current round ", t->currentRound, " is not in the round list"));
    return;
  }
  SaveUserTournament(false);
}

// The two team values are the whole input used here. The unnamed parameters are accepted and
// ignored, so the other match figures do not reach the tournament record through this call.
void MainGameDataHolder::AddTournamentGame(int leftTeam, int rightTeam, int, int, int, int, int, int, int, int, int,
                                           int, int, int, const std::string&) {
  UserTournament* t = RunningTournament("AddTournamentGame");
  if (!t) return;
  if (!t->TournamentGamePlayed(leftTeam, rightTeam)) {
    Log::Warning(Log::Text("AddTournamentGame: the current round ", t->currentRound, " is not in the round list"));
    return;
  }
  SaveUserTournament(false);
}

// The order matters: the win is counted and its file written before the tournament's record is
// deleted. If the app stops in between, the tournament is still on disk and the win is not lost.
void MainGameDataHolder::TournamentCompleted(const Tournament& tournament) {
  if (!RunningTournament("TournamentCompleted")) return;
  ProfileData->AddTournamentWon(tournament.Id);
  SaveUserTournamentResults();
  DeleteUserTournament();
}

// Clears memory and file together, because SaveUserTournament writes nothing for a null record and
// so could not remove the old file. Calling it with no tournament running does no harm. No event
// is raised.
void MainGameDataHolder::DeleteUserTournament() {
  ProfileData->userTournament.reset();
  if (Exists(tournamentPath)) Discard(tournamentPath);
}

bool MainGameDataHolder::IsAnyTournamentRunning() const { return ProfileData->userTournament != nullptr; }

void MainGameDataHolder::UpdateTournamentRewardSet(const Tournament& tournament) {
  if (!tournament.rewardBundle) {
    Log::Warning(Log::Text("UpdateTournamentRewardSet: tournament ", tournament.Id, " has no reward bundle"));
    return;
  }
  // Reward sets are stored under the tournament's Index, while TournamentCompleted counts wins
  // under its Id. The two keys must not be mixed up.
  ProfileData->SetTournamentRewards(tournament.Index, Bundle::CreateRewardSet(*tournament.rewardBundle));
  SaveTournamentRewards();
}

// The round is a zero-based position in the tournament's reward set. The set is held by value
// here, so the item returned is a copy, and changing it does not alter the stored rewards. A round
// outside the set gives an empty optional.
std::optional<BundleItem> MainGameDataHolder::GetTournamentReward(const Tournament& tournament, int round) const {
  std::vector<BundleItem> set = ProfileData->GetTournamentRewards(tournament);
  if (round < 0 || round >= static_cast<int>(set.size())) return std::nullopt;
  return set[static_cast<size_t>(round)];
}

// ---- tier winnings ----

void MainGameDataHolder::AddWinnings(int index, int amount) {
  std::vector<int>& tiers = ProfileData->TierWinnings;
  // Checked against the list's present length, as this method does not resize it the way
  // SetWinnings does.
  if (index >= 0 && index < static_cast<int>(tiers.size()))
    tiers[static_cast<size_t>(index)] += amount;
  else
    Log::Warning(Log::Text("AddWinnings: there is no court tier ", index, "; the winnings are not kept"));
  SaveTierWinnings();
}

void MainGameDataHolder::SetWinnings(int index, int amount) {
  std::vector<int>& tiers = ProfileData->TierWinnings;
  // A list of the wrong length is replaced by zeros before the index is used, which also drops the
  // amounts it held. After this line a check against TierCount is enough to index it.
  if (tiers.size() != OfflineProfileData::TierCount) tiers.assign(OfflineProfileData::TierCount, 0);
  if (index >= 0 && index < OfflineProfileData::TierCount)
    tiers[static_cast<size_t>(index)] = amount;
  else
    Log::Warning(Log::Text("SetWinnings: there is no court tier ", index, "; nothing is set"));
  SaveTierWinnings();
}

// ---- championship ----

void MainGameDataHolder::StartChampionship(const ChampionshipMode::Championship& championship) {
  auto record = std::make_unique<UserChampionship>();
  record->Active = true;
  record->ChampionshipId = championship.Id;
  record->Lives = FullLives;
  record->ExpiresAt = ExpiryFromNow(championship.ExpirationHours);
  record->BowlId = GetNextBowlId();
  // Null stages are skipped. Seven stages of which three are cup stages give 3, the number of cup
  // games CupGameWon waits for.
  record->BowlGames =
      static_cast<int>(std::count_if(championship.Stages.begin(), championship.Stages.end(), [](const auto& stage) {
        return stage && stage->StageType == ChampionshipMode::Stage::CupStage;
      }));
  ProfileData->userChampionship = std::move(record);
  SaveUserChampionship(true);
  ShowMenu("mapmenu");
}

// Picks the bowl with the lowest Index that has no entry in the cup counts. With indexes 1, 2 and
// 3 and a cup for the first, the second is chosen; once all three are won, the last one is given
// again. An empty catalogue gives 0.
int MainGameDataHolder::GetNextBowlId() const {
  std::vector<const ChampionshipMode::Bowl*> bowls;
  for (const auto& bowl : ItemCollection::Current()->Bowls)
    if (bowl) bowls.push_back(bowl.get());
  if (bowls.empty()) return 0;
  // The pointers are borrowed from the catalogue for this call, so sorting them leaves the
  // catalogue's own order alone. Bowls with an equal Index keep that order.
  std::stable_sort(bowls.begin(), bowls.end(), [](const auto* a, const auto* b) { return a->Index < b->Index; });
  for (const auto* bowl : bowls)
    if (!ProfileData->cups.count(bowl->Id)) return bowl->Id;
  return bowls.back()->Id;
}

int MainGameDataHolder::GetCurrentLives() const {
  return ProfileData->userChampionship ? ProfileData->userChampionship->Lives : FullLives;
}

void MainGameDataHolder::UseChampionshipLife() {
  UserChampionship* c = RunningChampionship("UseChampionshipLife");
  if (!c) return;
  // Lives stop at 0 and do not go negative, which matters because ChampionshipGameWon takes a
  // number below 0 to mean that nothing was stored.
  if (c->Lives > 0)
    --c->Lives;
  else
    Log::Warning("UseChampionshipLife: the championship has no life left to take");
  SaveUserChampionship(false);
}

void MainGameDataHolder::ChampionshipGameWon() {
  UserChampionship* c = RunningChampionship("ChampionshipGameWon");
  if (!c) return;
  // The championship map stores the lives before the match; a number below 0 means it did not.
  int before = GameSettings::Current()->GetInt(GameSettings::ChampionshipLivesKey);
  // If 3 was stored before the match and the record now says 2, the win puts 3 back. A stored 0 is
  // a real count and is restored too.
  if (before >= 0)
    c->Lives = before;
  else
    Log::Warning(Log::Text("ChampionshipGameWon: no \"", GameSettings::ChampionshipLivesKey,
                           "\" from before the match; the lives stay at ", c->Lives));
  // The stage moves on even when the lives could not be restored, so a missing setting does not
  // cost the user the win.
  ++c->CurrentStage;
  SaveUserChampionship(false);
}

void MainGameDataHolder::CupGameWon() {
  UserChampionship* c = RunningChampionship("CupGameWon");
  if (!c) return;
  // With BowlGames 3, progress 1 and 2 do nothing more, 3 counts the cup, and 4 is past the
  // equality below. With no cup stages, progress counted up from 0 does not meet it at all.
  ++c->BowlProgress;
  SaveUserChampionship(false);
  // Reaching the cup's games counts it once; later cup games do not count it again.
  if (c->BowlProgress == c->BowlGames) CupWon();
}

void MainGameDataHolder::CupWon() {
  UserChampionship* c = RunningChampionship("CupWon");
  if (!c) return;
  // Once this bowl's id is in the cup counts, GetNextBowlId passes over it and the next
  // championship gets another bowl while one is left.
  ProfileData->AddCupsWon(c->BowlId);
  SaveCupResults();
}

void MainGameDataHolder::ChampionshipFinished() {
  if (!RunningChampionship("ChampionshipFinished")) return;
  if (auto championship = ItemCollection::Current()->GetCurrentChampionship())
    ProfileData->AddChampionshipWon(championship->Id);
  else
    Log::Error(Log::Text("ChampionshipFinished: the catalogue has no championship ",
                         ProfileData->userChampionship->ChampionshipId, "; the win is not counted"));
  // The reset has to follow the count, because the error branch above still reads ChampionshipId
  // from the running record.
  ResetUserChampionship();
  SaveUserChampionshipResults();
  ShowMenu("mainmenu");
}

// Differs from ResetUserChampionship in asking for a menu, and does so just when a file was there
// to discard. The record in memory is cleared in either case.
void MainGameDataHolder::ForfeitChampionship() {
  ProfileData->userChampionship.reset();
  if (!Exists(championshipPath)) return;
  Discard(championshipPath);
  ShowMenu("championshipmenu");
}

void MainGameDataHolder::ResetUserChampionship() {
  ProfileData->userChampionship.reset();
  if (Exists(championshipPath)) Discard(championshipPath);
}

void MainGameDataHolder::ResetChampionshipLives() {
  UserChampionship* c = RunningChampionship("ResetChampionshipLives");
  if (!c) return;
  c->Lives = FullLives;
  // Written in the same save as the lives, so the file cannot show the refill without the mark
  // that it was used. The expiry is left as it is, unlike in ContinueChampionship.
  c->UsedFreeLives = 1;
  SaveUserChampionship(true);
}

bool MainGameDataHolder::ContinueChampionship() {
  UserChampionship* c = RunningChampionship("ContinueChampionship");
  if (!c) return false;
  // Looked up before any cash is spent, since both the price and the new expiry come from this
  // catalogue record.
  auto championship = ItemCollection::Current()->GetCurrentChampionship();
  if (!championship) {
    Log::Error(
        Log::Text("ContinueChampionship: the catalogue has no championship ", c->ChampionshipId, "; nothing is paid"));
    return false;
  }
  // A refused payment leaves lives and expiry untouched, and the caller gets the same false as for
  // a missing championship.
  if (!ProfileData->TrySpendCash(championship->ContinueCost)) return false;
  c->ExpiresAt = ExpiryFromNow(championship->ExpirationHours);
  c->Lives = FullLives;
  // Written with the payment, so the lives bought survive the app.
  SaveUserChampionship(true);
  return true;
}

}  // namespace slamvik
