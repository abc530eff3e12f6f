#pragma once
// The day's deals of the daily-deal screen: what each sells, for which currency and price, and
// whether it was bought. The screen makes, stores and sells them.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

struct DailyDeal {
  enum class DealCurrency { coins = 1, cash = 2 };

  int ItemType = 0;  // an ItemType value
  int ItemId = 0;
  int Quantity = 0;
  int Currency = 1;  // a DealCurrency value
  int Cost = 0;
  bool Purchased = false;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"ItemType", &DailyDeal::ItemType}, JsonField{"ItemId", &DailyDeal::ItemId},
                      JsonField{"Quantity", &DailyDeal::Quantity}, JsonField{"Currency", &DailyDeal::Currency},
                      JsonField{"Cost", &DailyDeal::Cost},         JsonField{"Purchased", &DailyDeal::Purchased}};
  }
};

struct DailyDealCollection {
  std::string CreatedAt;  // the culture's general date-time text of the day's deals
  std::vector<DailyDeal> DailyDeals;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"CreatedAt", &DailyDealCollection::CreatedAt},
                      JsonField{"DailyDeals", &DailyDealCollection::DailyDeals}};
  }
};

}  // namespace slamvik
