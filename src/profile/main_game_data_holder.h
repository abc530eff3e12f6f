#pragma once
// The game-data holder: the single service that owns the profile and the match rules in
// force. So far it carries what the match and the catalogue use: the rules, the last match
// type, the team size the user may pick, the profile record, the grants of players and items
// (in memory: their save files come with the profile work) and the local-file helpers.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/match/base_game_settings.h"
#include "src/profile/item_type.h"
#include "src/profile/kit.h"
#include "src/profile/offline_profile_data.h"
#include "src/shell/utility_player_prefs.h"
#include "src/slamvik.h"

namespace slamvik {

class MainGameDataHolder final : public Component {
 public:
  static constexpr int ExecutionOrder = -100;  // set up before the other menu objects

  void Awake() override;
  void OnDestroy() override;

  // The match rules in force; never empty after Awake.
  const std::shared_ptr<BaseGameSettings>& gameSettings() const { return _gameSettings; }

  // The rules become a fresh object: the defaults, or the rules for the stored team size when
  // the user may pick that many.
  void ResetGameSettings();
  // Stores the team size, starting fresh rules first when there are none, and raises
  // OnPlayersPerTeamUpdated.
  void SetPlayersPerTeamGameSettings(int playersPerTeam);

  // ---- belongings ----
  // One more card of a player (quantity more); a player not owned yet becomes owned at
  // training level 1 and OnItemUnlocked is raised.
  void AddPlayerQuantity(const std::shared_ptr<Player>& player, int quantity);
  // Append the id to that kind's unlocked list and raise OnItemUnlocked; false (nothing
  // changed) when it was unlocked already.
  bool UnlockJersey(const Jersey& jersey);
  bool UnlockPants(const Pants& pants);
  bool UnlockBoots(const Boots& boots);
  bool UnlockEmblem(const Emblem& emblem);
  bool UnlockAccessory(const AccessorySet& accessorySet);
  bool UnlockBasketball(const Basketball& basketball);
  bool UnlockKit(const Kit& kit);
  // Training a player up: the card and coin rules come with the economy work; until then
  // nothing is upgraded and the answer is false.
  bool UpgradePlayer(const Player& player);
  bool UpgradePlayer_IgnoreQuantity(const Player& player);

  // ---- local files ----
  // Replaces the whole file at `path` (atomically) when `encrypt` is set, as every caller
  // does. The text is written as it is until the save-file encryption lands; the reader
  // accepts plain files, so nothing written now becomes unreadable.
  static bool SaveLocal(const std::string& path, const std::string& data, bool encrypt);
  // The whole file's text; nothing when it is missing or unreadable.
  static std::optional<std::string> LoadLocalFromJSON_String(const std::string& path);

  std::unique_ptr<OfflineProfileData> ProfileData = std::make_unique<OfflineProfileData>();
  int playersUnlocked = 1;
  Utility_PlayerPrefs::GameType lastGamePlayedType = Utility_PlayerPrefs::GameType::League;
  bool newUser = false;

  Event<> OnPlayersPerTeamUpdated;
  // An item or player entered the profile for the first time: (item type, item id).
  static inline Event<int, int> OnItemUnlocked;

  static inline Ref<MainGameDataHolder> i;

 private:
  bool Unlock(std::vector<int>& unlocked, ItemType kind, int id);

  std::shared_ptr<BaseGameSettings> _gameSettings;
  // Stands in for the "PLAYERS PER TEAM" preference until the preference store exists.
  int storedPlayersPerTeam_ = 1;
};

}  // namespace slamvik
