// The profile's save files: each collection's writer and reader, with the events the readers
// raise. The text forms are in save_file_formats.

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/date_format.h"
#include "engine/storage/preference_store.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

namespace F = SaveFileFormats;

// ---- profile record ----

void MainGameDataHolder::LoadProfileData() {
  if (!ProfileData) ResetProfileData();
  if (Exists(profileFilePath)) {
    auto record = std::make_unique<UserProfile>(LoadLocalFromJSON_DataAsset<UserProfile>(profileFilePath));
    if (record->userLevel < 1) record->userLevel = 1;
    ProfileData->userProfile = std::move(record);
  } else {
    ProfileData->userProfile->targetedAds = Utility_PlayerPrefs::loadIntMD5(Utility_PlayerPrefs::USER_TARGETED_ADS);
    Preferences::SetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, 1);
  }
  UpdatePlayersUnlocked();
}

// ---- owned players ----

void MainGameDataHolder::SaveUserPlayers() {
  SaveLocal(playersFilePath, F::UserPlayersToText(ProfileData->userPlayers), true);
}

void MainGameDataHolder::LoadUserPlayers(std::map<int, std::shared_ptr<UserPlayer>>& players) {
  auto text = ReadIfExists(playersFilePath);
  F::TextToUserPlayers(text.value_or(std::string()), players);
  // Only the catalogue record is looked up, so ratings and stats can be derived when asked.
  ItemCollection* catalogue = ItemCollection::Current();
  for (auto& [id, record] : players) record->player = catalogue->GetPlayer(id);
}

// ---- unlocked item lists ----

void MainGameDataHolder::SaveIdList(const std::string& path, const std::vector<int>& ids) {
  SaveLocal(path, F::IdListToText(ids), true);
}

void MainGameDataHolder::SaveUserJerseys() { SaveIdList(jerseysFilePath, ProfileData->unlockedJerseys); }
void MainGameDataHolder::SaveUserPants() { SaveIdList(pantsFilePath, ProfileData->unlockedPants); }
void MainGameDataHolder::SaveUserBoots() { SaveIdList(bootsFilePath, ProfileData->unlockedBoots); }
void MainGameDataHolder::SaveUserEmblems() { SaveIdList(emblemsFilePath, ProfileData->unlockedEmblems); }
void MainGameDataHolder::SaveUserAcccesories() { SaveIdList(accessoryFilePath, ProfileData->unlockedAccessories); }
void MainGameDataHolder::SaveUserBasketballs() { SaveIdList(basketballFilePath, ProfileData->unlockedBasketballs); }
void MainGameDataHolder::SaveUserKits() { SaveIdList(kitsFilePath, ProfileData->unlockedKits); }

void MainGameDataHolder::LoadUserJerseys(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(jerseysFilePath), F::IdListRule::Jerseys, ids, JerseysFileName);
}
void MainGameDataHolder::LoadUserPants(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(pantsFilePath), F::IdListRule::Pants, ids, PantsFileName);
}
void MainGameDataHolder::LoadUserBoots(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(bootsFilePath), F::IdListRule::KeepZero, ids, BootsFileName);
}
void MainGameDataHolder::LoadUserEmblems(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(emblemsFilePath), F::IdListRule::KeepZero, ids, EmblemsFileName);
}
void MainGameDataHolder::LoadUserKits(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(kitsFilePath), F::IdListRule::KeepZero, ids, KitsFileName);
}
void MainGameDataHolder::LoadUserAccessories(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(accessoryFilePath), F::IdListRule::LenientWithBaseId, ids, AccessoriesFileName);
}
void MainGameDataHolder::LoadUserBasketballs(std::vector<int>& ids) {
  F::TextToIdList(ReadIfExists(basketballFilePath), F::IdListRule::LenientWithBaseId, ids, BasketballsFileName);
}

// ---- pack slots and reward packs ----

void MainGameDataHolder::SaveUserChests() {
  const auto& slots = ProfileData->userChests;
  auto paths = ChestPaths();
  for (size_t k = 0; k < paths.size(); ++k) {
    if (k < slots.size() && slots[k])
      SaveLocal(paths[k], WriteJson(*slots[k]), true);
    else if (Exists(paths[k]))
      DeleteIfExists(paths[k]);
  }
  OnUserChestsUpdated.Raise();
}

void MainGameDataHolder::LoadUserChests(std::vector<std::shared_ptr<UserChest>>& chests) {
  chests.clear();
  for (const std::string& path : ChestPaths())
    if (Exists(path)) chests.push_back(std::make_shared<UserChest>(LoadLocalFromJSON_DataAsset<UserChest>(path)));
  OnUserChestsUpdated.Raise();
}

bool MainGameDataHolder::AddUserChest(int packId, bool starterPack) {
  if (!ProfileData->AddChest(packId, starterPack)) return false;
  SaveUserChests();
  return true;
}

void MainGameDataHolder::SaveRewardChests() { SaveIdList(rewardChestsPath, ProfileData->rewardChests); }

void MainGameDataHolder::LoadRewardChests(std::vector<int>& ids) {
  F::TextToRewardChests(ReadIfExists(rewardChestsPath).value_or(std::string()), ids);
  OnRewardChestsUpdated.Raise();
}

// ---- team ----

std::string MainGameDataHolder::UserTeamToString(const UserTeam& userTeam) { return F::UserTeamToString(userTeam); }

std::shared_ptr<UserTeam> MainGameDataHolder::StringToUserTeam(const std::string& teamData) {
  return F::StringToUserTeam(teamData);
}

void MainGameDataHolder::SaveUserTeam() {
  if (!ProfileData->userTeam) return;
  SaveLocal(teamFilePath, F::UserTeamToString(*ProfileData->userTeam), true);
}

void MainGameDataHolder::LoadUserTeam() {
  auto team = UserTeam::CreateUserTeam();
  if (auto text = ReadIfExists(teamFilePath)) F::ReadUserTeamFields(*text, *team);
  ProfileData->userTeam = team;
  team->AssignAllItems();
  team->SetUserTeamTrainingLevels();
}

void MainGameDataHolder::AssignStarterTeam() {
  ProfileData->userTeam = UserTeam::CreateStarterTeam();
  SaveUserTeam();
}

// ---- tournament ----

void MainGameDataHolder::SaveUserTournament(bool fireEvent) {
  if (!ProfileData->userTournament) return;
  SaveLocal(tournamentPath, F::UserTournamentToText(*ProfileData->userTournament), true);
  if (fireEvent) OnUserTournamentUpdated.Raise();
}

void MainGameDataHolder::LoadUserTournament() {
  if (auto text = ReadIfExists(tournamentPath))
    if (auto tournament = F::TextToUserTournament(*text)) ProfileData->userTournament = tournament;
  OnUserTournamentUpdated.Raise();
}

// ---- win counts ----

void MainGameDataHolder::SaveUserTournamentResults() {
  SaveLocal(tournamentResultsPath, F::WinCountsToText(ProfileData->userTournamentsWon), true);
}
void MainGameDataHolder::LoadUserTournamentResults(std::map<int, int>& results) {
  if (auto text = ReadIfExists(tournamentResultsPath)) F::TextToWinCounts(*text, results, TournamentResultsFileName);
}
void MainGameDataHolder::SaveUserChampionshipResults() {
  SaveLocal(championshipResultsPath, F::WinCountsToText(ProfileData->championships), true);
}
void MainGameDataHolder::LoadChampionshipResults(std::map<int, int>& results) {
  if (auto text = ReadIfExists(championshipResultsPath))
    F::TextToWinCounts(*text, results, ChampionshipResultsFileName);
}
void MainGameDataHolder::SaveCupResults() { SaveLocal(cupResultsPath, F::WinCountsToText(ProfileData->cups), true); }
void MainGameDataHolder::LoadCupResults(std::map<int, int>& results) {
  if (auto text = ReadIfExists(cupResultsPath)) F::TextToWinCounts(*text, results, CupResultsFileName);
}

// ---- tournament reward sets and tier winnings ----

void MainGameDataHolder::SaveTournamentRewards() {
  if (ProfileData->tournamentRewards.empty()) return;
  SaveLocal(tournamentRewardsPath, F::TournamentRewardsToText(ProfileData->tournamentRewards), true);
}

void MainGameDataHolder::LoadTournamentRewards(std::map<int, std::vector<BundleItem>>& rewards) {
  if (auto text = ReadIfExists(tournamentRewardsPath)) F::TextToTournamentRewards(*text, rewards);
  OnTournamentRewardsUpdated.Raise();
}

void MainGameDataHolder::SaveTierWinnings() {
  SaveLocal(tierWinningsPath, F::TierWinningsToText(ProfileData->TierWinnings), true);
}

void MainGameDataHolder::LoadTierWinnings() {
  if (auto text = ReadIfExists(tierWinningsPath); text && !F::TextToTierWinnings(*text, ProfileData->TierWinnings))
    Log::Error(Log::Text(TierWinningsFileName, " does not hold ten numbers; the tier winnings stay as they are"));
}

// ---- season pass and championship ----

void MainGameDataHolder::SaveSeasonPass(bool fireEvent) {
  if (!ProfileData->userSeasonPass) return;
  SaveLocal(seasonPassPath, WriteJson(*ProfileData->userSeasonPass), true);
  if (fireEvent) OnSeasonPassUpdated.Raise();
}

void MainGameDataHolder::LoadSeasonPass() {
  if (Exists(seasonPassPath))
    ProfileData->userSeasonPass =
        std::make_unique<UserSeasonPass>(LoadLocalFromJSON_DataAsset<UserSeasonPass>(seasonPassPath));
  OnSeasonPassUpdated.Raise();
}

void MainGameDataHolder::SaveUserChampionship(bool fireEvent) {
  if (!ProfileData->userChampionship) return;
  SaveLocal(championshipPath, WriteJson(*ProfileData->userChampionship), true);
  if (fireEvent) OnUserChampionshipUpdated.Raise();
}

void MainGameDataHolder::LoadUserChampionship() {
  if (Exists(championshipPath))
    ProfileData->userChampionship =
        std::make_unique<UserChampionship>(LoadLocalFromJSON_DataAsset<UserChampionship>(championshipPath));
  else
    ProfileData->userChampionship.reset();
  OnUserChampionshipUpdated.Raise();
}

// ---- shoot-out reward sets ----

void MainGameDataHolder::SaveRewardSet() {
  ItemCollection* catalogue = ItemCollection::Current();
  if (catalogue->freeMiniGameRewardSet)
    SaveLocal(freeRewardSetPath, F::RewardSetToText(*catalogue->freeMiniGameRewardSet), true);
  if (catalogue->goldenMiniGameRewardSet)
    SaveLocal(goldenRewardSetPath, F::RewardSetToText(*catalogue->goldenMiniGameRewardSet), true);
  Utility_PlayerPrefs::SaveStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED,
                                     Culture::FormatDateTime(GameTime::Now(), "D"));
}

void MainGameDataHolder::GetNextRewardSets() {
  ItemCollection* catalogue = ItemCollection::Current();
  auto pick = [&](std::string_view mark) -> std::shared_ptr<Bundle> {
    std::vector<std::shared_ptr<Bundle>> marked;
    for (const auto& b : catalogue->MiniGameRewardBundles)
      if (b && b->Description.find(mark) != std::string::npos) marked.push_back(b);
    if (marked.empty()) return nullptr;
    return marked[static_cast<size_t>(Random::Range(0, static_cast<int>(marked.size())))];
  };
  if (auto golden = pick("GoldenShotReward")) catalogue->goldenMiniGameRewardSet = golden;
  if (auto free = pick("FreeShotReward")) catalogue->freeMiniGameRewardSet = free;
  SaveRewardSet();
}

void MainGameDataHolder::LoadRewardSet() {
  std::string last = Utility_PlayerPrefs::loadStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED);
  std::optional<DateTime> lastDrawn = Culture::ParseDateTime(last);
  DateTime now = GameTime::Now();
  if ((lastDrawn && (now - *lastDrawn).totalDays() > 0) || !Exists(freeRewardSetPath) || !Exists(goldenRewardSetPath)) {
    GetNextRewardSets();
    return;
  }
  ItemCollection* catalogue = ItemCollection::Current();
  // A stored set whose bundle the catalogue no longer has cannot be used; the sets are drawn anew.
  auto restore = [&](const std::string& path, std::shared_ptr<Bundle>& slot) {
    auto set = F::TextToRewardSet(ReadIfExists(path).value_or(std::string()));
    if (!set) return false;
    auto bundle = ItemCollection::FindById(catalogue->MiniGameRewardBundles, set->bundleId);
    if (!bundle) return false;
    bundle->Items = set->items;
    slot = bundle;
    return true;
  };
  bool freeRestored = restore(freeRewardSetPath, catalogue->freeMiniGameRewardSet);
  bool goldenRestored = restore(goldenRewardSetPath, catalogue->goldenMiniGameRewardSet);
  if (!freeRestored || !goldenRestored) GetNextRewardSets();
  OnLuckyShootoutUpdated.Raise();
}

}  // namespace slamvik
