#include "src/profile/user_tournament.h"

namespace slamvik {

std::shared_ptr<UserTournament> UserTournament::CreateUserTournament(std::string endTime) {
  auto tournament = std::make_shared<UserTournament>();
  tournament->expiresAt = std::move(endTime);
  return tournament;
}

}  // namespace slamvik
