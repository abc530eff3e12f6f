#pragma once
// The whole profile in memory. Only what the match reads so far: the user's record and the
// name of the next opponent (set by the matchmaking screen, not saved).

#include <memory>
#include <string>

#include "src/profile/user_profile.h"

namespace slamvik {

class OfflineProfileData final {
 public:
  std::unique_ptr<UserProfile> userProfile = std::make_unique<UserProfile>();
  std::string opponentUsername;
};

}  // namespace slamvik
