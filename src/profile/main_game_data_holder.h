#pragma once
// The game-data holder: the single service that owns the profile and the match rules in
// force. So far it carries only what the match uses: the rules, the last match type, the team
// size the user may pick and the profile record. Loading, saving and the economy come with
// the profile work.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "src/match/base_game_settings.h"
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

  std::unique_ptr<OfflineProfileData> ProfileData = std::make_unique<OfflineProfileData>();
  int playersUnlocked = 1;
  Utility_PlayerPrefs::GameType lastGamePlayedType = Utility_PlayerPrefs::GameType::League;
  bool newUser = false;

  Event<> OnPlayersPerTeamUpdated;

  static inline Ref<MainGameDataHolder> i;

 private:
  std::shared_ptr<BaseGameSettings> _gameSettings;
  // Stands in for the "PLAYERS PER TEAM" preference until the preference store exists.
  int storedPlayersPerTeam_ = 1;
};

}  // namespace slamvik
