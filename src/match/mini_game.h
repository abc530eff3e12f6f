#pragma once
// The definition of one mini-game (content/Data/Catalogue/MiniGames.json): the key the menus
// start it by, the court it is played on and the rules the match's set-up reads.

#include <string>
#include <tuple>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGame final : public Asset {
 public:
  std::string Shortcode;       // the placed object is named after it
  std::string Name;            // "Loading <Name>"
  std::string LevelShortcode;  // the court it is played on
  int UnlockLevel = 0;
  bool SpawnOpponent = false;
  int PlayersPerTeam = 1;
  bool SpawnNets = true;
  bool UseTimeLimit = false;
  int GameLength = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{
        JsonField{"Shortcode", &MiniGame::Shortcode},           JsonField{"Name", &MiniGame::Name},
        JsonField{"LevelShortcode", &MiniGame::LevelShortcode}, JsonField{"UnlockLevel", &MiniGame::UnlockLevel},
        JsonField{"SpawnOpponent", &MiniGame::SpawnOpponent},   JsonField{"PlayersPerTeam", &MiniGame::PlayersPerTeam},
        JsonField{"SpawnNets", &MiniGame::SpawnNets},           JsonField{"UseTimeLimit", &MiniGame::UseTimeLimit},
        JsonField{"GameLength", &MiniGame::GameLength}};
  }
};

}  // namespace slamvik
