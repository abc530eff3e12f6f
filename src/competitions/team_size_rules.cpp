/*
 * Reads unlock levels and the user's level from the current data holder, with fallbacks when it is
 * absent, and formats team sizes.
 */
#include "src/competitions/team_size_rules.h"

#include "engine/culture/number_format.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

int RequiredLevelForTeamSize(int playersPerTeam) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || playersPerTeam <= 1) return 0;
  // Every size above 2 takes the 3v3 level, so 4 reads the same as 3.
  return playersPerTeam == 2 ? holder->min2v2Level : holder->min3v3Level;
}

int CurrentUserLevel() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder->ProfileData->userProfile->userLevel : 1;
}

std::string TeamSizeText(int playersPerTeam) { return Culture::Format("{0} v {1}", playersPerTeam, playersPerTeam); }

}  // namespace slamvik
