#pragma once
// The progression-event analytics on the engine's progression service (which writes them to
// the data folder's analytics log once `GAInit` has initialised it). Found or made on use.

#include <string>

#include "engine/sdk/analytics.h"
#include "src/shell/single_instance.h"

namespace slamvik {

enum class ResourceCurrency {
  Gold = 0,
  Gem = 1,
  Pack = 2,
  Ads = 4,
  Item = 5,
  StarterPack = 6,
  DailyDeal = 7,
  Promo = 8,
  ItemUpgrade = 9
};
enum class ResourceItemType {
  Player = 0,
  PlayerUpgrade = 1,
  Jersey = 2,
  Pant = 3,
  Boot = 4,
  Emblem = 5,
  Accessory = 6,
  Basketball = 7,
  Kit = 8,
  Pack = 9,
  Coin = 10,
  Gem = 11,
  GamePlay = 12
};
// The enumerator's name; a value that is none gives its decimal digits.
std::string ResourceCurrencyName(ResourceCurrency currency);
std::string ResourceItemTypeName(ResourceItemType type);

class MyGAEventLogger final : public SingleInstance<MyGAEventLogger, InstanceKind::Service> {
 public:
  enum class LevelProgressStatus { Start = 0, Win = 1, Lose = 2 };
  using Status = engine::ProgressionAnalytics::Status;
  using Flow = engine::ProgressionAnalytics::Flow;

  Status gaProgressionStatus = Status::Undefined;  // the status last sent
  ResourceItemType resourceItemType = ResourceItemType::Player;
  Flow recourseFlow = Flow::Undefined;  // the flow last sent

  // Label 1 the court, label 2 "GType<gameType>", label 3 "<n>v<n>_<tempScore>_"; the coins
  // are the score. A status that is none of the three sends the one kept from before.
  void LogProgressionEvent(LevelProgressStatus status, const std::string& gameType, const std::string& court,
                           const std::string& playersPerTeam, int earnedCoins, const std::string& tempScore);

  // Resource events; nothing subscribes them to the profile's changes, so the game sends none.
  void MainGameDataHolder_OnItemUnlocked(int itemType, int itemId, ResourceCurrency resourceCurrency);
  void MainGameDataHolder_OnCurrencyChanged(ResourceCurrency resourceCurrency, int amount,
                                            ResourceItemType resourceItemType);

  // The profile's item kind (its number) as a resource item type.
  static ResourceItemType ItemTypeOf(int itemType);
};

}  // namespace slamvik
