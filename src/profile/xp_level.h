#pragma once
// One row of the XP-level table: the experience that reaches a user level and its rewards.

namespace slamvik {

struct XPLevel {
  int Level = 0;
  int XP = 0;
  int RewardCash = 0;
  int RewardCoins = 0;
  int RewardPackId = 0;  // 0: no pack
};

}  // namespace slamvik
