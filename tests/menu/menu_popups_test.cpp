// The menu's popups that the profile calls on without naming them: the not-enough-funds popup
// listens to the profile's event, and the pack popup holds the profile's pack-popup hook while
// it lives.
#include <gtest/gtest.h>

#include "src/menu/chest_controller.h"
#include "src/menu/not_enough_funds_popup_controller.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

class MenuPopups : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    holder = NewHolder();
    profile = holder->ProfileData.get();
  }
  int CardsOf(const std::shared_ptr<Player>& player) const {
    auto it = profile->userPlayers.find(player->Id);
    return it == profile->userPlayers.end() ? 0 : it->second->Quantity;
  }
  MainGameDataHolder* holder = nullptr;
  OfflineProfileData* profile = nullptr;
};

TEST_F(MenuPopups, TheFundsPopupOpensOnTheShortCurrencysPageOnce) {
  auto* popup = GameObject::Create("Popup")->AddComponent<NotEnoughFundsPopupController>();
  GameObject::Create("Copy")->AddComponent<NotEnoughFundsPopupController>();  // removes itself
  profile->AddCoins(10);
  EXPECT_FALSE(profile->TrySpendCoins(11));
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_FALSE(popup->cashPage);
  EXPECT_EQ(popup->timesShown, 1) << "only the instance listens";
  EXPECT_FALSE(profile->TrySpendCash(1));
  EXPECT_TRUE(popup->cashPage);
  EXPECT_EQ(popup->timesShown, 2);

  Destroy(&popup->gameObject());
  Step();
  EXPECT_FALSE(profile->TrySpendCash(1)) << "a short spend without a popup still only fails";
  EXPECT_EQ(MainGameDataHolder::OnNotEnoughFunds.count(), 0u);
}

// The pack popup grants one card per item whatever the quantity asked, so the card count
// tells which way an item went.
TEST_F(MenuPopups, ItemsGoThroughThePackPopupOnlyWhileItIsThereAndClosed) {
  auto player = catalogue->Players.at(0);
  holder->UnlockItem(player, 3, false);
  EXPECT_EQ(CardsOf(player), 3) << "no popup: granted directly";

  auto* popup = GameObject::Create("Packs")->AddComponent<ChestController>();
  holder->UnlockItem(player, 3, false);
  EXPECT_EQ(CardsOf(player), 4) << "through the popup: one card";
  holder->UnlockItem(player, 3, true);
  EXPECT_EQ(CardsOf(player), 7) << "the popup skipped when asked";
  popup->panelOpen = true;
  holder->UnlockItem(player, 3, false);
  EXPECT_EQ(CardsOf(player), 10) << "an open popup takes nothing more";

  Destroy(&popup->gameObject());
  Step();
  EXPECT_FALSE(MainGameDataHolder::ShowInPackPopup) << "the hook ends with the popup";
  holder->UnlockItem(player, 3, false);
  EXPECT_EQ(CardsOf(player), 13);
}

}  // namespace
}  // namespace slamvik::testing
