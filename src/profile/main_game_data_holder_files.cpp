// The profile's save files: each collection's writer and reader, with the events the readers
// raise. The text forms are in save_file_formats.

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

namespace F = SaveFileFormats;

namespace {
// What a file names beyond the catalogue was never granted: unknown ids are dropped (0, the
// "none" id some kinds keep, stays) and a list is no longer than the catalogue's kind, so
// damage cannot unlock items or grow a list without end. Without a catalogue of the kind
// nothing can be judged and the list stays as read.
template <class T>
void KeepCatalogueIds(std::vector<int>& ids, const std::vector<std::shared_ptr<T>>& catalogue, const char* file) {
  if (catalogue.empty()) return;
  size_t before = ids.size();
  // The order of the ids that remain is kept. Duplicates of a known id pass this test, which is
  // why the length is limited separately below.
  std::erase_if(ids, [&](int id) { return id != 0 && !ItemCollection::FindById(catalogue, id); });
  // Taken before the cut, so the message can tell unknown ids from a shortened list. From 15 ids
  // with 2 unknown, 13 remain; if the cut then leaves 11, the log gives 2 dropped and adds the
  // note about the size.
  size_t unknown = before - ids.size();
  // The extra place is for the 0 id, which is not a catalogue record. A catalogue of 10 allows 11
  // entries.
  if (ids.size() > catalogue.size() + 1) ids.resize(catalogue.size() + 1);
  if (ids.size() != before)
    Log::Error(Log::Text(file, ": ", unknown, " ids the catalogue does not have were dropped",
                         before - unknown > ids.size() ? " and the list was cut to the catalogue's size" : ""));
}

// The map form needs no length limit, as its keys are unique and must be in the catalogue. Id 0
// has no exemption here: it goes unless the catalogue has such a player.
template <class T>
void KeepCatalogueIds(std::map<int, std::shared_ptr<UserPlayer>>& players,
                      const std::vector<std::shared_ptr<T>>& catalogue, const char* file) {
  if (catalogue.empty()) return;
  size_t dropped =
      std::erase_if(players, [&](const auto& entry) { return !ItemCollection::FindById(catalogue, entry.first); });
  if (dropped > 0) Log::Error(Log::Text(file, ": ", dropped, " players the catalogue does not have were dropped"));
}
}  // namespace

// ---- profile record ----

void MainGameDataHolder::LoadProfileData() {
  // Makes sure there is a profile to fill, since the code below writes through ProfileData without
  // testing it again.
  if (!ProfileData) ResetProfileData();
  if (Exists(profileFilePath)) {
    // A damaged record leaves the blank one in memory; the file is copied aside and kept.
    auto record = std::make_unique<UserProfile>();
    // Set before the read, so a record the file does not fill still starts at level 1. The check
    // after the read catches a file that holds 0 or a negative level.
    record->userLevel = 1;
    ReadRecord(profileFilePath, *record);
    if (record->userLevel < 1) record->userLevel = 1;
    ProfileData->userProfile = std::move(record);
  } else {
    // A missing file is normal for a new user. It is an error just when a local profile is known
    // to exist, and even then loading goes on with the blank record.
    if (HasLocalProfile())
      Log::Error(Log::Text("The save file '", profileFilePath,
                           "' is missing; the other collections load as they are and the record starts blank"));
    // The advert choice is kept in the preferences apart from the save file, so it can be carried
    // into a blank record.
    ProfileData->userProfile->targetedAds = Utility_PlayerPrefs::loadIntMD5(Utility_PlayerPrefs::USER_TARGETED_ADS);
    Preferences::SetInt(Utility_PlayerPrefs::PLAYERS_PER_TEAM, 1);
  }
  // Runs after both branches, once the record is settled, whether it was read from the file or
  // left blank.
  UpdatePlayersUnlocked();
}

// ---- owned players ----

void MainGameDataHolder::SaveUserPlayers() { Store(playersFilePath, F::UserPlayersToText(ProfileData->userPlayers)); }

// The order counts: the text is parsed, ids outside the catalogue are dropped, and the remaining
// records are then linked to their catalogue players. A missing file is parsed as empty text.
void MainGameDataHolder::LoadUserPlayers(std::map<int, std::shared_ptr<UserPlayer>>& players) {
  auto text = ReadSaveFile(playersFilePath, SaveFileKind::List);
  F::TextToUserPlayers(text.value_or(std::string()), players);
  // Only the catalogue record is looked up, so ratings and stats can be derived when asked.
  ItemCollection* catalogue = ItemCollection::Current();
  KeepCatalogueIds(players, catalogue->Players, PlayersFileName);
  for (auto& [id, record] : players) record->player = catalogue->GetPlayer(id);
}

// ---- unlocked item lists ----

void MainGameDataHolder::SaveIdList(const std::string& path, const std::vector<int>& ids) {
  Store(path, F::IdListToText(ids));
}

// The owned lists share one text form through SaveIdList and differ in path alone. A new kind
// needs a writer here and a reader below that use the same path.
void MainGameDataHolder::SaveUserJerseys() { SaveIdList(jerseysFilePath, ProfileData->unlockedJerseys); }
void MainGameDataHolder::SaveUserPants() { SaveIdList(pantsFilePath, ProfileData->unlockedPants); }
void MainGameDataHolder::SaveUserBoots() { SaveIdList(bootsFilePath, ProfileData->unlockedBoots); }
void MainGameDataHolder::SaveUserEmblems() { SaveIdList(emblemsFilePath, ProfileData->unlockedEmblems); }
void MainGameDataHolder::SaveUserAcccesories() { SaveIdList(accessoryFilePath, ProfileData->unlockedAccessories); }
void MainGameDataHolder::SaveUserBasketballs() { SaveIdList(basketballFilePath, ProfileData->unlockedBasketballs); }
void MainGameDataHolder::SaveUserKits() { SaveIdList(kitsFilePath, ProfileData->unlockedKits); }

// The list readers follow one pattern: parse under the kind's own rule, then keep the ids the
// catalogue knows. The optional text is passed on unopened, so what a missing file means is left
// to the rule. Rule, path, catalogue list and file name belong together; a wrong catalogue would
// drop owned items as unknown.
void MainGameDataHolder::LoadUserJerseys(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(jerseysFilePath, SaveFileKind::List), F::IdListRule::Jerseys, ids, JerseysFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Jerseys, JerseysFileName);
}
void MainGameDataHolder::LoadUserPants(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(pantsFilePath, SaveFileKind::List), F::IdListRule::Pants, ids, PantsFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Pants, PantsFileName);
}
void MainGameDataHolder::LoadUserBoots(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(bootsFilePath, SaveFileKind::List), F::IdListRule::KeepZero, ids, BootsFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Boots, BootsFileName);
}
void MainGameDataHolder::LoadUserEmblems(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(emblemsFilePath, SaveFileKind::List), F::IdListRule::KeepZero, ids, EmblemsFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Emblems, EmblemsFileName);
}
void MainGameDataHolder::LoadUserKits(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(kitsFilePath, SaveFileKind::List), F::IdListRule::KeepZero, ids, KitsFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Kits, KitsFileName);
}
void MainGameDataHolder::LoadUserAccessories(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(accessoryFilePath, SaveFileKind::List), F::IdListRule::LenientWithBaseId, ids,
                  AccessoriesFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->AccessorySets, AccessoriesFileName);
}
void MainGameDataHolder::LoadUserBasketballs(std::vector<int>& ids) {
  F::TextToIdList(ReadSaveFile(basketballFilePath, SaveFileKind::List), F::IdListRule::LenientWithBaseId, ids,
                  BasketballsFileName);
  KeepCatalogueIds(ids, ItemCollection::Current()->Basketballs, BasketballsFileName);
}

// ---- pack slots and reward packs ----

void MainGameDataHolder::SaveUserChests() {
  // Slot k belongs to path k. Two packs with four paths write the first two files and discard the
  // other two, so an opened pack does not come back at the next load.
  const auto& slots = ProfileData->userChests;
  auto paths = ChestPaths();
  // A damaged slot file moved the later slots up at load; a whole rewrite without a change
  // would shift them over it, so it waits for a real change of the slots.
  bool damaged = false;
  for (const std::string& path : paths) damaged |= damagedFiles_.count(path) > 0;
  // While everything is being saved and a slot file is damaged, the loop does not run at all, so
  // neither writes nor discards touch the files. A save for a single change has savingAll_ off and
  // goes through.
  for (size_t k = 0; k < paths.size() && !(savingAll_ && damaged); ++k) {
    if (k < slots.size() && slots[k])
      Store(paths[k], WriteJson(*slots[k]));
    else
      Discard(paths[k]);
  }
  // Raised even when the files were left alone, so listeners can refresh from the slots in memory.
  OnUserChestsUpdated.Raise();
}

// Slots are packed together: if the first and third files can be read and the second cannot, the
// packs land in slots 0 and 1. SaveUserChests depends on knowing this, as its paths go by
// position.
void MainGameDataHolder::LoadUserChests(std::vector<std::shared_ptr<UserChest>>& chests) {
  chests.clear();
  for (const std::string& path : ChestPaths())
    if (auto chest = std::make_shared<UserChest>(); Exists(path) && ReadRecord(path, *chest)) chests.push_back(chest);
  OnUserChestsUpdated.Raise();
}

bool MainGameDataHolder::AddUserChest(int packId, bool starterPack) {
  // A refusal ends here, with no file written and no event raised.
  if (!ProfileData->AddChest(packId, starterPack)) return false;
  SaveUserChests();
  return true;
}

void MainGameDataHolder::SaveRewardChests() { SaveIdList(rewardChestsPath, ProfileData->rewardChests); }

void MainGameDataHolder::LoadRewardChests(std::vector<int>& ids) {
  F::TextToRewardChests(ReadSaveFile(rewardChestsPath, SaveFileKind::List).value_or(std::string()), ids);
  KeepCatalogueIds(ids, ItemCollection::Current()->Packs, RewardChestsFileName);
  OnRewardChestsUpdated.Raise();
}

// ---- team ----

std::string MainGameDataHolder::UserTeamToString(const UserTeam& userTeam) { return F::UserTeamToString(userTeam); }

std::shared_ptr<UserTeam> MainGameDataHolder::StringToUserTeam(const std::string& teamData) {
  return F::StringToUserTeam(teamData);
}

void MainGameDataHolder::SaveUserTeam() {
  if (!ProfileData->userTeam) return;
  Store(teamFilePath, F::UserTeamToString(*ProfileData->userTeam));
}

// The fresh team is kept whatever happens. A missing file leaves it as created, and a file without
// the right fields is marked as damaged while the team is used anyway, so the profile has a team
// after this call.
void MainGameDataHolder::LoadUserTeam() {
  auto team = UserTeam::CreateUserTeam();
  if (auto text = ReadSaveFile(teamFilePath, SaveFileKind::Numbers); text && !F::ReadUserTeamFields(*text, *team))
    MarkDamaged(teamFilePath, "it does not hold a team's fields");
  ProfileData->userTeam = team;
  // Both calls work from what the team's fields hold, so they must follow the read.
  team->AssignAllItems();
  team->SetUserTeamTrainingLevels();
}

void MainGameDataHolder::AssignStarterTeam() {
  ProfileData->userTeam = UserTeam::CreateStarterTeam();
  SaveUserTeam();
}

// ---- tournament ----

void MainGameDataHolder::SaveUserTournament(bool fireEvent) {
  // With no tournament there is neither a write nor an event. An ended tournament's file is
  // removed by DeleteUserTournament, not by a save.
  if (!ProfileData->userTournament) return;
  Store(tournamentPath, F::UserTournamentToText(*ProfileData->userTournament));
  if (fireEvent) OnUserTournamentUpdated.Raise();
}

// A missing or damaged file leaves the tournament in memory as it was. The event is raised in
// every case, so listeners can settle on the result.
void MainGameDataHolder::LoadUserTournament() {
  if (auto text = ReadSaveFile(tournamentPath, SaveFileKind::Text)) {
    if (auto tournament = F::TextToUserTournament(*text))
      ProfileData->userTournament = tournament;
    else
      MarkDamaged(tournamentPath, "it does not hold a tournament's fields");
  }
  OnUserTournamentUpdated.Raise();
}

// ---- win counts ----

void MainGameDataHolder::SaveUserTournamentResults() {
  Store(tournamentResultsPath, F::WinCountsToText(ProfileData->userTournamentsWon));
}
void MainGameDataHolder::LoadUserTournamentResults(std::map<int, int>& results) {
  // The map goes to the parser just when a file was read. Without one its contents stay as the
  // caller passed them; the other two win count readers do the same.
  if (auto text = ReadSaveFile(tournamentResultsPath, SaveFileKind::List))
    F::TextToWinCounts(*text, results, TournamentResultsFileName);
}
void MainGameDataHolder::SaveUserChampionshipResults() {
  Store(championshipResultsPath, F::WinCountsToText(ProfileData->championships));
}
void MainGameDataHolder::LoadChampionshipResults(std::map<int, int>& results) {
  if (auto text = ReadSaveFile(championshipResultsPath, SaveFileKind::List))
    F::TextToWinCounts(*text, results, ChampionshipResultsFileName);
}
void MainGameDataHolder::SaveCupResults() { Store(cupResultsPath, F::WinCountsToText(ProfileData->cups)); }
void MainGameDataHolder::LoadCupResults(std::map<int, int>& results) {
  if (auto text = ReadSaveFile(cupResultsPath, SaveFileKind::List))
    F::TextToWinCounts(*text, results, CupResultsFileName);
}

// ---- tournament reward sets and tier winnings ----

void MainGameDataHolder::SaveTournamentRewards() {
  // An empty set of rewards is not written, so a file stored earlier stays as it is and is not
  // overwritten with nothing.
  if (ProfileData->tournamentRewards.empty()) return;
  Store(tournamentRewardsPath, F::TournamentRewardsToText(ProfileData->tournamentRewards));
}

void MainGameDataHolder::LoadTournamentRewards(std::map<int, std::vector<BundleItem>>& rewards) {
  if (auto text = ReadSaveFile(tournamentRewardsPath, SaveFileKind::Numbers))
    F::TextToTournamentRewards(*text, rewards);
  // Raised whether or not a file was found, so a listener waiting for the load is not left
  // hanging.
  OnTournamentRewardsUpdated.Raise();
}

void MainGameDataHolder::SaveTierWinnings() {
  Store(tierWinningsPath, F::TierWinningsToText(ProfileData->TierWinnings));
}

void MainGameDataHolder::LoadTierWinnings() {
  // A missing file is no damage and leaves the winnings as they are. The mark is set just for text
  // that was read but did not parse as the full list.
  if (auto text = ReadSaveFile(tierWinningsPath, SaveFileKind::Numbers);
      text && !F::TextToTierWinnings(*text, ProfileData->TierWinnings))
    MarkDamaged(tierWinningsPath, "it does not hold ten numbers");
}

// ---- season pass and championship ----

void MainGameDataHolder::SaveSeasonPass(bool fireEvent) {
  if (!ProfileData->userSeasonPass) return;
  Store(seasonPassPath, WriteJson(*ProfileData->userSeasonPass));
  if (fireEvent) OnSeasonPassUpdated.Raise();
}

void MainGameDataHolder::LoadSeasonPass() {
  // The pass is read into an object of its own and moved into the profile after a successful read,
  // so a failed one cannot leave a half-filled pass there. The pass held before then stays.
  if (auto pass = std::make_unique<UserSeasonPass>(); Exists(seasonPassPath) && ReadRecord(seasonPassPath, *pass))
    ProfileData->userSeasonPass = std::move(pass);
  OnSeasonPassUpdated.Raise();
}

void MainGameDataHolder::SaveUserChampionship(bool fireEvent) {
  if (!ProfileData->userChampionship) return;
  Store(championshipPath, WriteJson(*ProfileData->userChampionship));
  // Follows the write, so a listener that reacts to the change finds the file up to date already.
  if (fireEvent) OnUserChampionshipUpdated.Raise();
}

// Unlike the season pass and the tournament, a missing or unreadable file clears the record in
// memory. After such a load RunningChampionship finds nothing, and the championship's methods
// change nothing until a new one starts.
void MainGameDataHolder::LoadUserChampionship() {
  auto championship = std::make_unique<UserChampionship>();
  if (Exists(championshipPath) && ReadRecord(championshipPath, *championship))
    ProfileData->userChampionship = std::move(championship);
  else
    ProfileData->userChampionship.reset();
  OnUserChampionshipUpdated.Raise();
}

}  // namespace slamvik
