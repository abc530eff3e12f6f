#pragma once
// One round (a best-of-seven series) of the running tournament: the user's wins and losses,
// its status, and the opponent it is played against.

#include <memory>
#include <string>

#include "src/profile/user_team.h"

namespace slamvik {

class RoundResult final {
 public:
  enum class RoundStatus { NotStarted = 0, Active = 1, Finished = 2, RewardCollected = 3 };

  int userWins = 0;
  int userLoses = 0;
  RoundStatus roundStatus = RoundStatus::NotStarted;
  std::string opponentGamerTag;
  std::shared_ptr<UserTeam> opponentUserTeam;  // empty until the opponent is known
};

}  // namespace slamvik
