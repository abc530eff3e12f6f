/*
 * Gathers a court's identity and the profile's XP into one analytics record.
 */
#include "src/profile/analytics_level.h"

#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

AnalyticsController::Level AnalyticsLevelOf(const Level* court) {
  AnalyticsController::Level level;
  if (court) {
    level.Index = court->Index;
    level.ShortCode = court->ShortCode;
  }
  // Without a holder or loaded profile data, currentXP keeps its default; userProfile must be set
  // once ProfileData is.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->ProfileData)
    level.currentXP = holder->ProfileData->userProfile->currentXP;
  return level;
}

}  // namespace slamvik
