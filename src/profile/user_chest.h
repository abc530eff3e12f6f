#pragma once
// An owned pack: the record kept in one of the profile's four pack slots ("/Chest1.json" to
// "/Chest4.json"), its unlock timer and cash price (user_chest.cpp), and the opening that turns
// its catalogue pack into rewards for the pack-opening popup (user_chest_opening.cpp). PackId 0
// marks an empty slot. Packs opened on the spot (level-ups, packs inside packs) are records of
// this kind that never enter a slot. Timers read GameTime::Now.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/json/json_record.h"
#include "src/profile/reward.h"

namespace slamvik {

class Pack;

class UserChest final {
 public:
  // A new record for that pack; the timer runs exactly when the unlock text is not empty.
  // It is not put into the slots.
  static std::shared_ptr<UserChest> CreateUserChest(int id, std::string unlocksAt);

  // ---- timer and price ----
  // UnlocksAt read; now when it does not parse (or is empty).
  DateTime GetUnlockTime() const;
  // Cash to open now: a straight line from 1 with no time left to UnlockCost with the whole
  // timer left, in floats, rounded half to even; the full cost before the timer started;
  // -1 when the pack is not in the catalogue.
  int GetUnlockCost() const;
  // Starts the timer (UnlocksAt = now + UnlockMinutes) and saves the slots.
  void StartUnlocking();
  // After a completed speed-up advert: UnlocksAt moves SpeedUpMinutes earlier, or to now when
  // less is left; SpedUp set; slots saved.
  void SpeedUp();
  // Opens for cash (a starter pack for free). A failed payment changes nothing, not even an
  // unstarted timer; the funds popup opens on its cash page.
  bool PaidUnlock();
  // Opens a pack whose timer has run out (Unlockable) and saves the slots.
  bool UnlockNow();
  bool UnlockStarterPack();
  // Takes this record out of the profile's slots and saves them; false when it was not there.
  bool Remove();

  // ---- opening ----
  // Draws the pack's ItemCount rewards into `items` (no repeats within one opening), shuffles
  // them and shows them in the pack-opening popup, which grants them. Without the popup
  // nothing is granted. The slots are not touched.
  void Unlock();
  // The fixed starter contents, in order, shown as a starter pack.
  void OpenStarterPack();

  // A coins (cash) reward of that amount; a uniform 20 to 199 for 0 or less.
  static Reward GetCoinPrize(int amount);
  static Reward GetGemPrize(int amount);
  // Same pack and same unlock text.
  static bool Compare(const UserChest& a, const UserChest& b);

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

  // The last opening's rewards, its ids drawn per kind and its tables; not stored.
  std::vector<Reward> items;
  std::vector<int> playerIDs, jerseyIDs, pantIDs, bootIDs, emblemIDs, accessoryIDs, basketballIDs;
  std::vector<int> coinRewards, gemRewards, draftTicketRewards;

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

 private:
  std::shared_ptr<Pack> CataloguePack() const;
  // Minutes until `end`, as the price reads them.
  int CostWithEnd(const Pack& pack, const DateTime& end) const;
  void ShowInPopup(const Pack& pack, bool starterPack);
};

}  // namespace slamvik
