#pragma once
// One slot of a team: a player and the items that slot wears, by catalogue id, with the
// records resolved from them, and the player's training level in the team. A slot without a
// player holds player id -1; a new slot starts with 0 in every id.

#include <memory>

#include "src/profile/accessory_set.h"
#include "src/profile/boots.h"
#include "src/profile/emblem.h"
#include "src/profile/jersey.h"
#include "src/profile/pants.h"
#include "src/profile/player.h"

namespace slamvik {

class UserTeamPlayer final {
 public:
  static constexpr int NoPlayer = -1;

  int Player = 0;
  int Jersey = 0;
  int Pants = 0;
  int Boots = 0;
  int Emblem = 0;
  int AccessorySet = 0;
  std::shared_ptr<::slamvik::Player> player;
  std::shared_ptr<::slamvik::Jersey> jersey;
  std::shared_ptr<::slamvik::Pants> pants;
  std::shared_ptr<::slamvik::Boots> boots;
  std::shared_ptr<::slamvik::Emblem> emblem;
  std::shared_ptr<::slamvik::AccessorySet> accessorySet;
  int TrainingLevel = 1;
};

}  // namespace slamvik
