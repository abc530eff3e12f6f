#include "src/profile/main_game_data_holder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "src/shell/single_instance.h"

namespace slamvik {

void MainGameDataHolder::Awake() {
  if (!PublishInstance(i, this)) return;
  DontDestroyOnLoad(&gameObject());
  ResetGameSettings();
}

void MainGameDataHolder::OnDestroy() { ClearInstance(i, this); }

void MainGameDataHolder::ResetGameSettings() {
  if (playersUnlocked < storedPlayersPerTeam_)
    _gameSettings = std::make_shared<BaseGameSettings>();
  else
    _gameSettings = std::make_shared<BaseGameSettings>(storedPlayersPerTeam_);
}

void MainGameDataHolder::SetPlayersPerTeamGameSettings(int playersPerTeam) {
  storedPlayersPerTeam_ = playersPerTeam;
  if (!_gameSettings) ResetGameSettings();
  _gameSettings->SetPlayersPerTeam(playersPerTeam);
  OnPlayersPerTeamUpdated.Raise();
}

void MainGameDataHolder::AddPlayerQuantity(const std::shared_ptr<Player>& player, int quantity) {
  if (!player) return;
  auto& owned = ProfileData->userPlayers;
  if (auto it = owned.find(player->Id); it != owned.end()) {
    it->second->Quantity += quantity;
    return;
  }
  owned[player->Id] = UserPlayer::CreateInstance(player, quantity, 1);
  OnItemUnlocked.Raise(static_cast<int>(ItemType::Player), player->Id);
}

bool MainGameDataHolder::Unlock(std::vector<int>& unlocked, ItemType kind, int id) {
  if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return false;
  unlocked.push_back(id);
  OnItemUnlocked.Raise(static_cast<int>(kind), id);
  return true;
}

bool MainGameDataHolder::UnlockJersey(const Jersey& r) { return Unlock(ProfileData->unlockedJerseys, ItemType::Jersey, r.Id); }
bool MainGameDataHolder::UnlockPants(const Pants& r) { return Unlock(ProfileData->unlockedPants, ItemType::Pants, r.Id); }
bool MainGameDataHolder::UnlockBoots(const Boots& r) { return Unlock(ProfileData->unlockedBoots, ItemType::Boots, r.Id); }
bool MainGameDataHolder::UnlockEmblem(const Emblem& r) { return Unlock(ProfileData->unlockedEmblems, ItemType::Emblem, r.Id); }
bool MainGameDataHolder::UnlockAccessory(const AccessorySet& r) {
  return Unlock(ProfileData->unlockedAccessories, ItemType::AccessorySet, r.Id);
}
bool MainGameDataHolder::UnlockBasketball(const Basketball& r) {
  return Unlock(ProfileData->unlockedBasketballs, ItemType::Basketball, r.Id);
}
bool MainGameDataHolder::UnlockKit(const Kit& r) { return Unlock(ProfileData->unlockedKits, ItemType::Kit, r.Id); }

bool MainGameDataHolder::UpgradePlayer(const Player&) { return false; }
bool MainGameDataHolder::UpgradePlayer_IgnoreQuantity(const Player&) { return false; }

bool MainGameDataHolder::SaveLocal(const std::string& path, const std::string& data, bool encrypt) {
  if (!encrypt) return false;
  std::string error;
  if (AtomicFile::Write(path, data, &error)) return true;
  Log::Error("Cannot write '" + path + "': " + error);
  return false;
}

std::optional<std::string> MainGameDataHolder::LoadLocalFromJSON_String(const std::string& path) {
  return AtomicFile::Read(path);
}

}  // namespace slamvik
