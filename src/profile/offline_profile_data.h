#pragma once
// The whole profile in memory. So far: the user's record, the owned players and unlocked
// items, the user's team, the next opponent (set by the matchmaking screen, not saved) and
// the running championship. The save files and the rest of the record come with the profile
// work.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/profile/user_championship.h"
#include "src/profile/user_player.h"
#include "src/profile/user_profile.h"
#include "src/profile/user_team.h"

namespace slamvik {

class OfflineProfileData final {
 public:
  std::unique_ptr<UserProfile> userProfile = std::make_unique<UserProfile>();
  // Owned players by catalogue id.
  std::map<int, std::shared_ptr<UserPlayer>> userPlayers;
  // Unlocked ids per kind, in the order they were unlocked, without repeats.
  std::vector<int> unlockedJerseys, unlockedPants, unlockedBoots, unlockedEmblems, unlockedKits, unlockedAccessories,
      unlockedBasketballs;
  std::shared_ptr<UserTeam> userTeam;  // empty until the starter team or the team file
  std::shared_ptr<UserTeam> opponentUserTeam;
  std::string opponentUsername;
  std::string opponentFlagKey;
  std::unique_ptr<UserChampionship> userChampionship;  // empty when none is running
};

}  // namespace slamvik
