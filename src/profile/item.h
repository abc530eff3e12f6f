#pragma once
// Base of every ownable catalogue record (players, jerseys, pants, boots, emblems, accessory
// sets, basketballs, kits). Records are shared, read-only data assets owned by the catalogue;
// the profile refers to them by kind and Id.

#include <string>
#include <tuple>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

class Item : public Asset {
 public:
  enum class ItemRarity { Common = 1, Rare = 2, Epic = 3 };
  enum class ItemExclusivity { None = 0, SeasonPass = 1, MiniGame = 2, DailyDeal = 3, PromoBundle = 4 };

  int Id = 0;             // unique within its kind, above 0
  std::string ShortCode;  // names the item's sprites
  std::string FirstName;
  std::string SecondName;
  int Rarity = 1;  // an ItemRarity value
  bool KitItem = false;
  int KitId = 0;
  int CardColor = 0;    // RGB as the hexadecimal digits of the number
  int StarterItem = 0;  // 1: the starter team, pack and gear may hand it out
  int UnlockCost = 0;   // coins or cash by the purchase settings; draft points for players
  int Exclusivity = 0;  // an ItemExclusivity value

  // The base fields, for the JsonFields() of each kind.
  static constexpr auto ItemJsonFields() {
    return std::tuple{engine::JsonField{"Id", &Item::Id},
                      engine::JsonField{"ShortCode", &Item::ShortCode},
                      engine::JsonField{"FirstName", &Item::FirstName},
                      engine::JsonField{"SecondName", &Item::SecondName},
                      engine::JsonField{"Rarity", &Item::Rarity},
                      engine::JsonField{"KitItem", &Item::KitItem},
                      engine::JsonField{"KitId", &Item::KitId},
                      engine::JsonField{"CardColor", &Item::CardColor},
                      engine::JsonField{"StarterItem", &Item::StarterItem},
                      engine::JsonField{"UnlockCost", &Item::UnlockCost},
                      engine::JsonField{"Exclusivity", &Item::Exclusivity}};
  }
};

}  // namespace slamvik
