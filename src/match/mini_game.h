#pragma once
// The definition of one mini-game, as far as the match's set-up reads it.

#include <string>

#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGame final : public Asset {
 public:
  std::string Shortcode;
  std::string LevelShortcode;  // the court it is played on
  bool SpawnOpponent = false;
  int PlayersPerTeam = 1;
  bool SpawnNets = true;
  bool UseTimeLimit = false;
};

}  // namespace slamvik
