#pragma once
// A pack definition: how many draws it holds, its reward table (by rarity), its timer and
// its cash prices. Id 0 marks an empty pack slot, so catalogue packs have ids above 0.

#include <string>
#include <tuple>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

class Pack final : public Asset {
 public:
  int Id = 0;
  std::string Name;        // also names the pack's sprites
  int Rarity = 1;          // reward table: 1 baller, 2 pro, 3 all-star
  int ItemCount = 0;       // draws when opened
  int PurchaseCost = 0;    // cash to buy it outright
  int UnlockMinutes = 0;   // timer length, above 0
  int UnlockCost = 0;      // cash to open at once with the full timer left
  int SpeedUpMinutes = 0;  // minutes one advert takes off
  int GuaranteedPlayers = 0;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"Id", &Pack::Id},
                      JsonField{"Name", &Pack::Name},
                      JsonField{"Rarity", &Pack::Rarity},
                      JsonField{"ItemCount", &Pack::ItemCount},
                      JsonField{"PurchaseCost", &Pack::PurchaseCost},
                      JsonField{"UnlockMinutes", &Pack::UnlockMinutes},
                      JsonField{"UnlockCost", &Pack::UnlockCost},
                      JsonField{"SpeedUpMinutes", &Pack::SpeedUpMinutes},
                      JsonField{"GuaranteedPlayers", &Pack::GuaranteedPlayers}};
  }
};

}  // namespace slamvik
