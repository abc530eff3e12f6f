// The match-rule setters and the targeted-advert consent.

#include "src/profile/main_game_data_holder.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

// Replaces the settings object, so whoever still shares the old one keeps the old rules; the
// single-value setters below change the current object in place.
void MainGameDataHolder::SetFullGameSettings(int playersPerTeam, int gameLength, int scoreLimit, bool buzzerBeater) {
  _gameSettings = std::make_shared<BaseGameSettings>(playersPerTeam, gameLength, scoreLimit, buzzerBeater);
}

// With no settings yet, ResetGameSettings has to create them first, because the pointer is used
// right after.
void MainGameDataHolder::SetGameLengthGameSettings(int gameLengthInSeconds) {
  if (!_gameSettings) ResetGameSettings();
  _gameSettings->SetGameLengthInSeconds(gameLengthInSeconds);
}

void MainGameDataHolder::SetScoreLimitGameSettings(int scoreLimit) {
  if (!_gameSettings) ResetGameSettings();
  _gameSettings->SetScoreLimit(scoreLimit);
}

void MainGameDataHolder::SetBuzzerBeaterGameSettings(bool useBuzzerBeater) {
  if (!_gameSettings) ResetGameSettings();
  _gameSettings->SetBuzzerBeater(useBuzzerBeater);
}

// The consent lives in two places that must agree, the preference and the profile. The profile's
// copy changes in memory; no profile save is made here.
void MainGameDataHolder::SetUserTargetedAds(OfflineProfileData::UserTargetedAdsStatus status) {
  Utility_PlayerPrefs::SaveIntMD5(Utility_PlayerPrefs::USER_TARGETED_ADS, static_cast<int>(status));
  ProfileData->userProfile->targetedAds = static_cast<int>(status);
}

}  // namespace slamvik
