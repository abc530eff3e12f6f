/*
 * Gives pack tests a started holder, a funds popup and builders for catalogue records. SetUp
 * leaves the fixture's catalogue as it was; a test that needs exact counts calls SmallCatalogue to
 * swap in its own records and packs. The pack popup is added separately through AddPopup, so a
 * test can prepare the catalogue and profile first.
 */
#pragma once
// The profile fixture with a holder, a pack-opening popup and a small catalogue made in code,
// so the draws of a pack can be counted exactly.

#include <memory>
#include <vector>

#include "engine/culture/date_format.h"
#include "engine/culture/text_case.h"
#include "src/menu/chest_controller.h"
#include "src/menu/not_enough_funds_popup_controller.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {

class PackTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    holder = StartedHolder();
    funds = GameObject::Create("NotEnoughFunds")->AddComponent<NotEnoughFundsPopupController>();
  }

  ChestController* AddPopup() { return GameObject::Create("ChestController")->AddComponent<ChestController>(); }

  // Works for record types with these four fields. An empty shortCode becomes "R" and the id, so
  // id 3 gives "R3".
  template <class T>
  static std::shared_ptr<T> Make(int id, int rarity, int starter = 0, std::string shortCode = "") {
    auto r = std::make_shared<T>();
    r->Id = id;
    r->Rarity = rarity;
    r->StarterItem = starter;
    r->ShortCode = shortCode.empty() ? "R" + std::to_string(id) : shortCode;
    return r;
  }
  static std::shared_ptr<Pack> MakePack(int id, int rarity, int itemCount, int guaranteedPlayers) {
    auto p = std::make_shared<Pack>();
    p->Id = id;
    p->Name = "Pack" + std::to_string(id);
    p->Rarity = rarity;
    p->ItemCount = itemCount;
    p->UnlockMinutes = 180;
    p->UnlockCost = 60;
    p->SpeedUpMinutes = 30;
    p->GuaranteedPlayers = guaranteedPlayers;
    return p;
  }

  // A catalogue of `perKind` records of rarity 1 of every kind and the given packs.
  void SmallCatalogue(int perKind, std::vector<std::shared_ptr<Pack>> packs) {
    // The seven item lists are replaced inside the shared catalogue object, and its other tables,
    // such as the XP levels, are left alone. Ids restart at 1 for each kind: perKind 2 makes 14
    // records, and an id identifies one only together with its kind.
    catalogue->Players.clear();
    catalogue->Jerseys.clear();
    catalogue->Pants.clear();
    catalogue->Boots.clear();
    catalogue->Emblems.clear();
    catalogue->AccessorySets.clear();
    catalogue->Basketballs.clear();
    for (int id = 1; id <= perKind; ++id) {
      catalogue->Players.push_back(Make<Player>(id, 1));
      catalogue->Jerseys.push_back(Make<Jersey>(id, 1));
      catalogue->Pants.push_back(Make<Pants>(id, 1));
      catalogue->Boots.push_back(Make<Boots>(id, 1));
      catalogue->Emblems.push_back(Make<Emblem>(id, 1));
      catalogue->AccessorySets.push_back(Make<AccessorySet>(id, 1));
      catalogue->Basketballs.push_back(Make<Basketball>(id, 1));
    }
    catalogue->Packs = std::move(packs);
  }

  // The text is worked out from the clock at the time of the call, so take it before moving the
  // clock if it is to match a time stored earlier.
  static std::string InMinutes(double minutes) {
    return Culture::FormatDateTime(Clock::Now().AddMinutes(minutes), "G");
  }

  MainGameDataHolder* holder = nullptr;
  NotEnoughFundsPopupController* funds = nullptr;
};

}  // namespace slamvik::testing
