#include "src/profile/user_chest.h"

namespace slamvik {

std::shared_ptr<UserChest> UserChest::CreateUserChest(int id, std::string unlocksAt) {
  auto chest = std::make_shared<UserChest>();
  chest->PackId = id;
  chest->Unlocking = !unlocksAt.empty();
  chest->UnlocksAt = std::move(unlocksAt);
  return chest;
}

}  // namespace slamvik
