#include "src/profile/main_game_data_holder.h"

#include "engine/core/game_object.h"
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

}  // namespace slamvik
