#pragma once
// Server record: the coins and cash prize of one rank band of one leaderboard.

#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

struct LeaderboardReward {
  int Id = 0;
  int LeaderboardIndex = 0;
  int StartRank = 0;
  int EndRank = 0;
  int Coins = 0;
  int Cash = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &LeaderboardReward::Id},
                      JsonField{"LeaderboardIndex", &LeaderboardReward::LeaderboardIndex},
                      JsonField{"StartRank", &LeaderboardReward::StartRank},
                      JsonField{"EndRank", &LeaderboardReward::EndRank},
                      JsonField{"Coins", &LeaderboardReward::Coins},
                      JsonField{"Cash", &LeaderboardReward::Cash}};
  }
};

}  // namespace slamvik
