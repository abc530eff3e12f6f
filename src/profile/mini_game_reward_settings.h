#pragma once
// The weights and ranges with which the shoot-out redraws a reward entry, one table per reward
// tier (a row of the ladder): the free and the golden sets each have their own.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"
#include "src/profile/bundle.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGameRewardSettings {
 public:
  static constexpr int TierCount = 4;
  static constexpr int TypeCount = 12;  // ItemType Player 0 .. MiniGamePass 11

  // Per tier: weights of Common, Rare and Epic.
  std::vector<std::vector<float>> TierRarityChance = std::vector<std::vector<float>>(TierCount, {0, 0, 0});
  // Per tier: [lower, upper) amounts of coins and of cash.
  std::vector<std::vector<int>> MinMaxCoins = std::vector<std::vector<int>>(TierCount, {0, 0});
  std::vector<std::vector<int>> MinMaxGems = std::vector<std::vector<int>>(TierCount, {0, 0});
  // Weight of each reward type, indexed by ItemType; Kit and MiniGamePass are never drawn.
  std::vector<float> TypeChances = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0};
  // The weights used when no item could be drawn: currencies and packs only.
  std::vector<float> TypeChancesItemOwned = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0};

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using S = MiniGameRewardSettings;
    return std::tuple{JsonField{"TierRarityChance", &S::TierRarityChance}, JsonField{"MinMaxCoins", &S::MinMaxCoins},
                      JsonField{"MinMaxGems", &S::MinMaxGems}, JsonField{"TypeChances", &S::TypeChances},
                      JsonField{"TypeChancesItemOwned", &S::TypeChancesItemOwned}};
  }

  // The problems of the tables, each prefixed by `where`: four tiers of three rarity weights
  // and two-number ranges (lower not above upper), twelve type weights, none negative, some
  // positive, and the item-owned weights on currencies and packs only (they stand in for an
  // item that could not be drawn).
  std::vector<std::string> Check(const std::string& where) const;

  // Rewrites `entry` in place with a random reward of tier `tier` (an index past the last tier
  // uses the last): an unowned mini-game item of a drawn kind and rarity, else cash, coins or a
  // pack of that rarity; a rarity without a pack gives the tier's coins. Needs the game-data
  // holder and the catalogue.
  void SetRandomBundleItem(BundleItem& entry, int tier) const;

 private:
  static bool IsItemKind(int type);
  void SetCurrencyOrPack(BundleItem& entry, int tier, int rarity) const;
};

// Both tables, as the catalogue file holds them.
struct MiniGameRewardSettingsFile {
  MiniGameRewardSettings Free;
  MiniGameRewardSettings Golden;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Free", &MiniGameRewardSettingsFile::Free},
                      JsonField{"Golden", &MiniGameRewardSettingsFile::Golden}};
  }
};

}  // namespace slamvik
