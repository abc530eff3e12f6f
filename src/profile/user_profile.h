#pragma once
// The profile's scalar record: name, level, experience, currencies, statistics, first-run
// stage, flag, and the state of the day rules (free gifts, free draft points). Its fields, in
// this order and under these names, are the JSON of "/UserProfile.json" and the first
// section of the backup text. A blank profile has level 1 and every other field at zero or
// empty.

#include <string>
#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

class UserProfile final {
 public:
  std::string userName;  // empty in a blank profile
  int userLevel = 1;     // never below 1 after a load
  int currentXP = 0;     // all experience collected; the level thresholds are cumulative
  int currentCoins = 0;
  int currentCash = 0;
  int currentDunks = 0;  // towards the dunk-pack reward; back to 0 when it is claimed
  int totalCoins = 0;    // everything ever received; spending does not lower it
  int totalCash = 0;
  int gamesPlayed = 0;
  int gamesWon = 0;
  int totalPoints = 0;
  int totalSteals = 0;
  int totalDunks = 0;
  int totalShotsTaken = 0;
  int total1v1 = 0;
  int total2v2 = 0;
  int total3v3 = 0;
  int targetedAds = 0;  // an OfflineProfileData::UserTargetedAdsStatus value
  int newUserLevel = 0;
  int freeGiftLevel = 0;         // free gifts claimed since the day rule last reset
  std::string lastFreeGiftTime;  // the culture's general date-time text; empty when none
  std::string purchasedBundles;
  int userStage = 0;  // a NewUserStage value; 0 in a blank profile
  std::string userFlag;
  int freeShotsAvailable = 0;
  int goldenShotsAvailable = 0;
  int currentDraftPoints = 0;  // all draft points ever received
  int totalDraftPoints = 0;    // the balance that is spent and shown
  int freeDraftPointsLevel = 0;
  std::string lastFreeDraftPointsTime;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using U = UserProfile;
    return std::tuple{JsonField{"userName", &U::userName},
                      JsonField{"userLevel", &U::userLevel},
                      JsonField{"currentXP", &U::currentXP},
                      JsonField{"currentCoins", &U::currentCoins},
                      JsonField{"currentCash", &U::currentCash},
                      JsonField{"currentDunks", &U::currentDunks},
                      JsonField{"totalCoins", &U::totalCoins},
                      JsonField{"totalCash", &U::totalCash},
                      JsonField{"gamesPlayed", &U::gamesPlayed},
                      JsonField{"gamesWon", &U::gamesWon},
                      JsonField{"totalPoints", &U::totalPoints},
                      JsonField{"totalSteals", &U::totalSteals},
                      JsonField{"totalDunks", &U::totalDunks},
                      JsonField{"totalShotsTaken", &U::totalShotsTaken},
                      JsonField{"total1v1", &U::total1v1},
                      JsonField{"total2v2", &U::total2v2},
                      JsonField{"total3v3", &U::total3v3},
                      JsonField{"targetedAds", &U::targetedAds},
                      JsonField{"newUserLevel", &U::newUserLevel},
                      JsonField{"freeGiftLevel", &U::freeGiftLevel},
                      JsonField{"lastFreeGiftTime", &U::lastFreeGiftTime},
                      JsonField{"purchasedBundles", &U::purchasedBundles},
                      JsonField{"userStage", &U::userStage},
                      JsonField{"userFlag", &U::userFlag},
                      JsonField{"freeShotsAvailable", &U::freeShotsAvailable},
                      JsonField{"goldenShotsAvailable", &U::goldenShotsAvailable},
                      JsonField{"currentDraftPoints", &U::currentDraftPoints},
                      JsonField{"totalDraftPoints", &U::totalDraftPoints},
                      JsonField{"freeDraftPointsLevel", &U::freeDraftPointsLevel},
                      JsonField{"lastFreeDraftPointsTime", &U::lastFreeDraftPointsTime}};
  }

  bool operator==(const UserProfile&) const = default;
};

}  // namespace slamvik
