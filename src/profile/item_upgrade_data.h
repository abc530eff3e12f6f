#pragma once
// One row of the player-upgrade table: what it takes to train a player of a rarity up to a
// level, and what the level adds to each of the four stats.

namespace slamvik {

struct ItemUpgradeData {
  int Rarity = 0;
  int Level = 0;          // training level reached by this upgrade (2..10)
  int Quantity = 0;       // cards needed
  int Cost = 0;           // coins
  int XP = 0;             // experience given
  int StatsIncrease = 0;  // added to each stat at this level
};

}  // namespace slamvik
