/*
 * Turns match results, item unlocks and currency changes into events on the engine's progression
 * analytics service. Each handler maps the game's enums to the service's status, flow and names,
 * then sends at once. The mapped values stay in fields, so a call that sets none sends what an
 * earlier call left there.
 */
#include "src/shell/my_ga_event_logger.h"

#include <array>

namespace slamvik {

// The numbering skips 3, so names are chosen by case and not by position; a value of 3 gives "3".
std::string ResourceCurrencyName(ResourceCurrency currency) {
  switch (currency) {
    case ResourceCurrency::Gold:
      return "Gold";
    case ResourceCurrency::Gem:
      return "Gem";
    case ResourceCurrency::Pack:
      return "Pack";
    case ResourceCurrency::Ads:
      return "Ads";
    case ResourceCurrency::Item:
      return "Item";
    case ResourceCurrency::StarterPack:
      return "StarterPack";
    case ResourceCurrency::DailyDeal:
      return "DailyDeal";
    case ResourceCurrency::Promo:
      return "Promo";
    case ResourceCurrency::ItemUpgrade:
      return "ItemUpgrade";
  }
  return std::to_string(static_cast<int>(currency));
}

std::string ResourceItemTypeName(ResourceItemType type) {
  // Indexed by the enumerator's number, so the order must follow ResourceItemType, which runs from
  // 0 to 12 without gaps.
  static constexpr std::array<const char*, 13> Names = {"Player", "PlayerUpgrade", "Jersey",     "Pant", "Boot",
                                                        "Emblem", "Accessory",     "Basketball", "Kit",  "Pack",
                                                        "Coin",   "Gem",           "GamePlay"};
  const int index = static_cast<int>(type);
  // Checked before the array is read, since a cast can bring in any number: 13 gives "13".
  if (index < 0 || index >= static_cast<int>(Names.size())) return std::to_string(index);
  return Names[static_cast<size_t>(index)];
}

// The position in the table is the profile's kind number, which differs from the ResourceItemType
// number: kind 5 gives Kit, which is 8 there. Kinds 6 to 8 give GamePlay, as does anything outside
// 0 to 10.
ResourceItemType MyGAEventLogger::ItemTypeOf(int itemType) {
  // By the profile's item kinds: Player, Jersey, Pants, Boots, Emblem, Kit, Gems, Coins,
  // Chest, AccessorySet, Basketball; every other kind counts as game play.
  static constexpr std::array<ResourceItemType, 11> ByKind = {
      ResourceItemType::Player,   ResourceItemType::Jersey,    ResourceItemType::Pant,      ResourceItemType::Boot,
      ResourceItemType::Emblem,   ResourceItemType::Kit,       ResourceItemType::GamePlay,  ResourceItemType::GamePlay,
      ResourceItemType::GamePlay, ResourceItemType::Accessory, ResourceItemType::Basketball};
  if (itemType < 0 || itemType >= static_cast<int>(ByKind.size())) return ResourceItemType::GamePlay;
  return ByKind[static_cast<size_t>(itemType)];
}

void MyGAEventLogger::LogProgressionEvent(LevelProgressStatus status, const std::string& gameType,
                                          const std::string& court, const std::string& playersPerTeam, int earnedCoins,
                                          const std::string& tempScore) {
  switch (status) {
    case LevelProgressStatus::Start:
      gaProgressionStatus = Status::Start;
      break;
    case LevelProgressStatus::Win:
      gaProgressionStatus = Status::Complete;
      break;
    case LevelProgressStatus::Lose:
      gaProgressionStatus = Status::Fail;
      break;
  }
  // With game type "Classic", "3" players and score "21-18", the labels after the court are
  // "GTypeClassic" and "3v3_21-18_".
  engine::ProgressionAnalytics::Current().AddProgressionEvent(
      gaProgressionStatus, court, "GType" + gameType, playersPerTeam + "v" + playersPerTeam + "_" + tempScore + "_",
      earnedCoins);
}

void MyGAEventLogger::MainGameDataHolder_OnItemUnlocked(int itemType, int itemId, ResourceCurrency resourceCurrency) {
  resourceItemType = ItemTypeOf(itemType);
  // An unlock is sent as a gain of one, with the item's id as the last argument; recourseFlow is
  // left untouched.
  engine::ProgressionAnalytics::Current().AddResourceEvent(Flow::Source, ResourceCurrencyName(resourceCurrency), 1,
                                                           ResourceItemTypeName(resourceItemType),
                                                           std::to_string(itemId));
}

void MyGAEventLogger::MainGameDataHolder_OnCurrencyChanged(ResourceCurrency resourceCurrency, int amount,
                                                           ResourceItemType itemType) {
  // The sign picks the flow: 50 is a Source, -50 a Sink. An amount of 0 keeps the flow of the
  // previous call, or Undefined if there was none.
  if (amount > 0)
    recourseFlow = Flow::Source;
  else if (amount < 0)
    recourseFlow = Flow::Sink;
  engine::ProgressionAnalytics::Current().AddResourceEvent(recourseFlow, ResourceCurrencyName(resourceCurrency),
                                                           static_cast<float>(amount), ResourceItemTypeName(itemType),
                                                           "");
}

}  // namespace slamvik
