/*
 * Changes the in-memory profile and hands each change that must be kept at once to the game-data
 * holder. Currency and statistic changes go through the holder's change handlers, while claims,
 * level-ups and removed slots go through SaveRecord, which raises no event. The small helpers take
 * the balance, count or time by reference, so the different currencies and the two day rules share
 * one implementation. Win counters and tournament reward sets change only their maps here and are
 * not saved by these methods. Experience and pack slots read the catalogue, so ItemCollection must
 * be current before they are used.
 */
#include "src/profile/offline_profile_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
// Looked up afresh on each use and tested for null by each caller, so a profile without a holder
// still changes in memory.
MainGameDataHolder* Holder() { return MainGameDataHolder::Current(); }

void CurrencyChanged() {
  if (MainGameDataHolder* h = Holder()) h->ProfileData_CurrencyChanged();
}
void StatsChanged() {
  if (MainGameDataHolder* h = Holder()) h->ProfileData_StatsChanged();
}
// The profile record written and queued for backup, without an event.
void SaveRecord() {
  if (MainGameDataHolder* h = Holder()) h->SaveProfileData(false);
}

void ShowNotEnoughFunds(bool cash) { MainGameDataHolder::OnNotEnoughFunds.Raise(cash); }

// The balance is touched only on success. With 50 held, a cost of 50 leaves 0 and returns true; a
// cost of 51 raises the popup event and leaves 50.
bool TrySpend(int& balance, int cost, bool cashPage) {
  if (balance < cost) {
    ShowNotEnoughFunds(cashPage);
    return false;
  }
  balance -= cost;
  CurrencyChanged();
  return true;
}

// The day rule shared by free gifts and free draft points: claims up to the day's limit are
// free; after that only a later calendar day (which also resets the count) allows one more.
// A stored time that does not parse counts as a new day.
bool DayRuleAllows(int& level, std::string& lastTime, int claimsPerDay) {
  // An empty time means nothing was claimed since the last reset, so the count is not looked at.
  if (lastTime.empty()) return true;
  if (level < claimsPerDay) return true;
  std::optional<DateTime> last = Culture::ParseDateTime(lastTime);
  DateTime now = GameTime::Now();
  // The calendar date decides, not the hours passed: a claim at 23:50 no longer blocks at 00:10,
  // but one at 00:10 still blocks at 23:50. A clock set back before the last claim keeps blocking.
  if (last && !(now > *last && now.date() > last->date())) return false;
  // The check itself resets and saves the profile. Clearing the time makes further checks pass at
  // the first test until RecordClaim stamps a new one.
  lastTime.clear();
  level = 0;
  SaveRecord();
  return true;
}

// Count and time change together before the one save. The text written here is what DayRuleAllows
// parses later, so the format must stay one that ParseDateTime reads.
void RecordClaim(int& level, std::string& lastTime) {
  ++level;
  lastTime = Culture::FormatDateTime(GameTime::Now(), "G");
  SaveRecord();
}

// The member pointer picks the counter, so each statistic shares the same add-then-announce step.
// Each call announces on its own.
void AddStat(UserProfile& profile, int UserProfile::*field, int amount) {
  profile.*field += amount;
  StatsChanged();
}

// A missing id starts at 0 in the map, so its first win gives 1.
void AddWin(std::map<int, int>& counts, int id) { ++counts[id]; }

// Uses find rather than indexing, so asking about an id never adds a zero entry to the map.
int CountOf(const std::map<int, int>& counts, int id) {
  auto it = counts.find(id);
  return it == counts.end() ? 0 : it->second;
}
}  // namespace

// ---- currencies ----

void OfflineProfileData::AddCoins(int coins) {
  userProfile->currentCoins += coins;
  userProfile->totalCoins += coins;
  CurrencyChanged();
}

void OfflineProfileData::AddCash(int cash) {
  userProfile->currentCash += cash;
  userProfile->totalCash += cash;
  CurrencyChanged();
}

void OfflineProfileData::AddDraftPoints(int points) {
  // Uses up one of the day's claims, which is why other sources of points must call
  // CreditDraftPoints directly.
  AwardedFreeDraftPoints();
  CreditDraftPoints(points);
}

void OfflineProfileData::CreditDraftPoints(int points) {
  userProfile->currentDraftPoints += points;
  userProfile->totalDraftPoints += points;
  CurrencyChanged();
}

bool OfflineProfileData::TrySpendCoins(int cost) { return TrySpend(userProfile->currentCoins, cost, false); }
bool OfflineProfileData::TrySpendCash(int cost) { return TrySpend(userProfile->currentCash, cost, true); }
bool OfflineProfileData::TrySpendDraftPoints(int draftPoints) {
  return TrySpend(userProfile->totalDraftPoints, draftPoints, false);
}

// ---- experience ----

const XPLevel* OfflineProfileData::NextLevelRow() const {
  // Searched by Level, so the order of the catalogue rows does not matter. The pointer refers into
  // the catalogue's own list and is not owned by the caller.
  const auto& rows = ItemCollection::Current()->XPLevels;
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const XPLevel& r) { return r.Level == userProfile->userLevel + 1; });
  return it == rows.end() ? nullptr : &*it;
}

int OfflineProfileData::NextXPLevel() {
  const XPLevel* row = NextLevelRow();
  if (!row) {
    // Asking for the next level also sets this flag, and nothing in this class clears it again.
    maxLevelReached = true;
    return -1;
  }
  return row->XP;
}

int OfflineProfileData::XPRequiredToLevelUp() {
  int next = NextXPLevel();
  // A row of 250 with 180 collected gives 70; the result is 0 or less while a reached level has
  // not been applied yet.
  return next == -1 ? -1 : next - userProfile->currentXP;
}

void OfflineProfileData::AddExperiece(int exp) {
  userProfile->currentXP += exp;
  TryLevelUp();
  // The experience itself is kept too, not only when it reached a level.
  SaveRecord();
}

void OfflineProfileData::TryLevelUp() {
  // XP is a running total that levelling does not reduce, so rows hold totals too. At level 1 with
  // 260 XP and rows of 100 for level 2 and 250 for level 3, the loop runs twice and ends at level
  // 3. The row is read again after each step because LevelUp moves userLevel.
  for (int next = NextXPLevel(); next != -1 && userProfile->currentXP >= next; next = NextXPLevel()) LevelUp();
  // The level-up notifications were added to the stored collection as they were made (which
  // also wrote the file), so the collection in memory is announced as it is: reading the file
  // back would drop the server's notifications merged since the last write.
  MainGameDataHolder::OnNotificationsUpdated.Raise();
}

void OfflineProfileData::LevelUp() {
  const XPLevel* row = NextLevelRow();
  if (!row) return;
  // Set before the notification, which is given the new level.
  userProfile->userLevel = row->Level;
  SaveRecord();
  if (MainGameDataHolder* h = Holder()) h->AddLevelUpNotification(userProfile->userLevel);
}

// ---- statistics ----

void OfflineProfileData::AddTotalShotsTaken(int shots) { AddStat(*userProfile, &UserProfile::totalShotsTaken, shots); }
void OfflineProfileData::AddTotalDunks(int dunks) { AddStat(*userProfile, &UserProfile::totalDunks, dunks); }
// Separate from the lifetime count: AddTotalDunks does not move this one, and ResetDunks clears
// only this one.
void OfflineProfileData::AddDunks(int dunks) { AddStat(*userProfile, &UserProfile::currentDunks, dunks); }
void OfflineProfileData::Add1v1GamesPlayed(int games) { AddStat(*userProfile, &UserProfile::total1v1, games); }
void OfflineProfileData::Add2v2GamesPlayed(int games) { AddStat(*userProfile, &UserProfile::total2v2, games); }
void OfflineProfileData::Add3v3GamesPlayed(int games) { AddStat(*userProfile, &UserProfile::total3v3, games); }
void OfflineProfileData::AddBallSteal(int steals) { AddStat(*userProfile, &UserProfile::totalSteals, steals); }
void OfflineProfileData::AddPointScored(int points) { AddStat(*userProfile, &UserProfile::totalPoints, points); }
void OfflineProfileData::AddGamesPlayed(int games) { AddStat(*userProfile, &UserProfile::gamesPlayed, games); }
void OfflineProfileData::AddGamesWon(int games) { AddStat(*userProfile, &UserProfile::gamesWon, games); }
void OfflineProfileData::ResetDunks() {
  userProfile->currentDunks = 0;
  SaveRecord();
}

// ---- day rules ----

bool OfflineProfileData::FreeGiftAvailable() {
  return DayRuleAllows(userProfile->freeGiftLevel, userProfile->lastFreeGiftTime, FreeGiftClaimsPerDay);
}

void OfflineProfileData::AwardedFreeGift() { RecordClaim(userProfile->freeGiftLevel, userProfile->lastFreeGiftTime); }

bool OfflineProfileData::FreeDraftPointsAvailable() {
  // The override returns before the day rule, so it neither resets the count nor saves.
  if (MainGameDataHolder* h = Holder(); h && h->FORCE_DRAFT_AD_AVAILABLE) return true;
  return DayRuleAllows(userProfile->freeDraftPointsLevel, userProfile->lastFreeDraftPointsTime,
                       FreeDraftPointsClaimsPerDay);
}

void OfflineProfileData::AwardedFreeDraftPoints() {
  RecordClaim(userProfile->freeDraftPointsLevel, userProfile->lastFreeDraftPointsTime);
}

// ---- pack slots ----

bool OfflineProfileData::AddChest(int packId, bool starterPack) {
  // Tested before any slot is touched, so an unknown id causes no file write either.
  if (!ItemCollection::Current()->GetPack(packId)) {
    Log::Error(Log::Text("Pack ", packId, " is not in the catalogue; it is not put into a slot"));
    return false;
  }
  // Overwrites every field listed, so a reused slot keeps no unlock time or starter mark from its
  // last pack.
  auto fill = [&](UserChest& slot) {
    slot.PackId = packId;
    slot.Unlocking = false;
    slot.UnlocksAt.clear();
    slot.StarterPack = starterPack;
  };
  bool placed = false;
  size_t walked = 0;
  for (auto& slot : userChests) {
    // Counts each entry passed, full or null, against the limit. With packs 7, 0, 9 the second
    // slot is filled; with 7, 8, 9 the walk ends at 3 and a fourth slot is added; with four packs
    // nothing is placed.
    if (walked == MaxPackSlots) break;
    ++walked;
    if (slot && slot->PackId == 0) {
      fill(*slot);
      placed = true;
      break;
    }
  }
  if (!placed && walked < MaxPackSlots) {
    auto slot = std::make_shared<UserChest>();
    fill(*slot);
    userChests.push_back(slot);
    placed = true;
  }
  if (MainGameDataHolder* h = Holder()) h->SaveUserChests();
  return placed;
}

bool OfflineProfileData::RemoveChest(const UserChest* userChest) {
  // Matches by address, so another slot with the same pack id stays. Erasing moves later slots
  // down one place and may destroy the record, so the caller should not use the pointer
  // afterwards.
  auto it = std::find_if(userChests.begin(), userChests.end(), [&](const auto& c) { return c.get() == userChest; });
  if (it == userChests.end()) return false;
  userChests.erase(it);
  SaveRecord();
  return true;
}

// ---- win counters ----

void OfflineProfileData::AddChampionshipWon(int id) { AddWin(championships, id); }
void OfflineProfileData::AddCupsWon(int id) { AddWin(cups, id); }
void OfflineProfileData::AddTournamentWon(int id) { AddWin(userTournamentsWon, id); }
int OfflineProfileData::CheckChampionshipWon(int id) const { return CountOf(championships, id); }
int OfflineProfileData::CheckCupsWon(int id) const { return CountOf(cups, id); }
int OfflineProfileData::CheckTournamentsWon(int id) const { return CountOf(userTournamentsWon, id); }

// ---- other ----

int OfflineProfileData::GetUserPlayerRating(int id) const {
  auto it = userPlayers.find(id);
  // An id stored with a null player counts as not owned.
  if (it == userPlayers.end() || !it->second) return 0;
  return it->second->GetAverageStats();
}

std::vector<BundleItem> OfflineProfileData::GetTournamentRewards(const Tournament& tournament) const {
  // A stored set wins even when it is empty; the bundle is used only when the Index has no entry.
  if (auto it = tournamentRewards.find(tournament.Index); it != tournamentRewards.end()) return it->second;
  if (tournament.rewardBundle) return tournament.rewardBundle->Items;
  return {};
}

void OfflineProfileData::SetTournamentRewards(int index, std::vector<BundleItem> set) {
  tournamentRewards[index] = std::move(set);
}

}  // namespace slamvik
