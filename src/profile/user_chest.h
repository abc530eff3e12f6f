#pragma once
// An owned pack: the record kept in one of the profile's four pack slots ("/Chest1.json" to
// "/Chest4.json") and the reward tables it opens with. PackId 0 marks an empty slot. Only the
// record and its creation live here so far; the timers and the opening come with the packs.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

class UserChest final {
 public:
  // A new record for that pack; the timer runs exactly when the unlock text is not empty.
  // It is not put into the slots.
  static std::shared_ptr<UserChest> CreateUserChest(int id, std::string unlocksAt);

  int PackId = 0;
  bool Unlocking = false;
  bool Unlockable = false;
  bool SpedUp = false;
  std::string UnlocksAt;  // the culture's general date-time text; empty while the timer has not started
  bool StarterPack = false;
  std::vector<int> ballerCoinRewards{100, 250, 500, 650};
  std::vector<int> proCoinRewards{500, 750, 1000, 1250};
  std::vector<int> allStarCoinRewards{1500, 2000, 2500, 3000};
  std::vector<int> ballerGemRewards{10, 20, 30};
  std::vector<int> proGemRewards{30, 40, 50};
  std::vector<int> allStarGemRewards{50, 60, 70, 80, 90, 100};
  std::vector<int> ballerDraftTicketsRewards{1000, 2000, 3000};
  std::vector<int> proDraftTicketsRewards{9000, 12000, 15000};
  std::vector<int> allStarDraftTicketsRewards{15000, 18000, 21000, 24000, 27000, 30000};
  float playerChance = 0.25f;  // not stored

  // The stored form: the working lists of an opening are not part of the file.
  static constexpr auto JsonFields() {
    using engine::JsonField;
    using C = UserChest;
    return std::tuple{JsonField{"PackId", &C::PackId},
                      JsonField{"Unlocking", &C::Unlocking},
                      JsonField{"Unlockable", &C::Unlockable},
                      JsonField{"SpedUp", &C::SpedUp},
                      JsonField{"UnlocksAt", &C::UnlocksAt},
                      JsonField{"StarterPack", &C::StarterPack},
                      JsonField{"ballerCoinRewards", &C::ballerCoinRewards},
                      JsonField{"proCoinRewards", &C::proCoinRewards},
                      JsonField{"allStarCoinRewards", &C::allStarCoinRewards},
                      JsonField{"ballerGemRewards", &C::ballerGemRewards},
                      JsonField{"proGemRewards", &C::proGemRewards},
                      JsonField{"allStarGemRewards", &C::allStarGemRewards},
                      JsonField{"ballerDraftTicketsRewards", &C::ballerDraftTicketsRewards},
                      JsonField{"proDraftTicketsRewards", &C::proDraftTicketsRewards},
                      JsonField{"allStarDraftTicketsRewards", &C::allStarDraftTicketsRewards}};
  }
};

}  // namespace slamvik
