/*
 * Builds a new season pass that expires on the first of next month, December rolling over into
 * January.
 */
#include "src/profile/user_season_pass.h"

#include "engine/culture/date_format.h"
#include "src/online/game_time.h"

namespace slamvik {

UserSeasonPass UserSeasonPass::CreateUserSeasonPass() {
  DateTime now = GameTime::Now();
  UserSeasonPass pass;
  pass.ExpiresAt = Culture::FormatDateTime(DateTime(now.year(), now.month(), 1).AddMonths(1), "d");
  return pass;
}

}  // namespace slamvik
