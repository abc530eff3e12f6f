#pragma once
// Server record (table "PromoBundle"): what a claimed promo code grants. The item lists are
// ids separated by ",".

#include <string>
#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

struct PromoBundle {
  int Invalid = 0;  // 1 when the code is not valid
  int Coins = 0;
  int Cash = 0;
  std::string Players;
  std::string Jerseys;
  std::string Pants;
  std::string Boots;
  std::string Emblems;
  std::string Balls;
  std::string AccessorySets;
  int XP = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Invalid", &PromoBundle::Invalid},
                      JsonField{"Coins", &PromoBundle::Coins},
                      JsonField{"Cash", &PromoBundle::Cash},
                      JsonField{"Players", &PromoBundle::Players},
                      JsonField{"Jerseys", &PromoBundle::Jerseys},
                      JsonField{"Pants", &PromoBundle::Pants},
                      JsonField{"Boots", &PromoBundle::Boots},
                      JsonField{"Emblems", &PromoBundle::Emblems},
                      JsonField{"Balls", &PromoBundle::Balls},
                      JsonField{"AccessorySets", &PromoBundle::AccessorySets},
                      JsonField{"XP", &PromoBundle::XP}};
  }
};

}  // namespace slamvik
