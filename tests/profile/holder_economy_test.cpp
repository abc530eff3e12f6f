// The game-data holder's operations on belongings: draws of unowned records, upgrades,
// purchases, the advert reward card and the pack won on a court.

#include <gtest/gtest.h>

#include "engine/sdk/reward_ads.h"
#include "engine/ui/canvas_group.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/panel_opener.h"
#include "src/shell/ui/waiting_panel_controller.h"
#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

using HolderEconomyTest = PackTest;

TEST_F(HolderEconomyTest, UnlocksAndCardsAnnounceOnlyWhatIsNew) {
  SmallCatalogue(2, {});
  std::vector<std::pair<int, int>> unlocked;
  ScopedConnection c =
      MainGameDataHolder::OnItemUnlocked.Subscribe([&](int t, int id) { unlocked.emplace_back(t, id); });
  // The grants are stored as functions so that they run in order inside the loop: each repeat has
  // to meet the item its twin has just granted, and answer false.
  struct Case {
    std::function<bool()> grant;
    bool answer;
  } cases[] = {{[&] { return holder->UnlockJersey(*catalogue->GetJersey(1)); }, true},
               {[&] { return holder->UnlockJersey(*catalogue->GetJersey(1)); }, false},
               {[&] { return holder->UnlockBasketball(*catalogue->GetBasketball(2)); }, true},
               {[&] { return holder->UnlockBasketball(*catalogue->GetBasketball(2)); }, false}};
  for (auto& step : cases) EXPECT_EQ(step.grant(), step.answer);
  holder->AddPlayerQuantity(catalogue->GetPlayer(1), 3);
  holder->AddPlayerQuantity(catalogue->GetPlayer(1), 2);
  const UserPlayer& owned = *holder->ProfileData->userPlayers.at(1);
  EXPECT_EQ(owned.TrainingLevel, 1);
  EXPECT_EQ(owned.Quantity, 5);
  // Six grants, three announcements, each a pair of item type and id: jersey 1 as type 1, ball 2
  // as type 10, player 1 as type 0. The second batch of cards only raises the quantity, 3 + 2 = 5,
  // because the player is already owned.
  EXPECT_EQ(unlocked, (std::vector<std::pair<int, int>>{{1, 1}, {10, 2}, {0, 1}}));
  EXPECT_TRUE(holder->CheckItemUnlocked(*catalogue->GetJersey(1)));
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(2)));
  EXPECT_TRUE(holder->CheckItemUnlocked(*catalogue->GetPlayer(1)));

  // Removing cards and raising the level are independent here: 5 - 2 leaves 3 cards, and going
  // from level 1 to 2 takes none of them. Charging for a level is the work of UpgradePlayer.
  holder->RemovePlayerQuantity(*catalogue->GetPlayer(1), 2);
  holder->IncreasePlayerLevel(*catalogue->GetPlayer(1));
  holder->RemovePlayerQuantity(*catalogue->GetPlayer(2), 2);  // not owned: left alone
  holder->IncreasePlayerLevel(*catalogue->GetPlayer(2));
  EXPECT_EQ(owned.Quantity, 3);
  EXPECT_EQ(owned.TrainingLevel, 2);
  EXPECT_EQ(holder->ProfileData->userPlayers.count(2), 0u);
  // A reverse search limited to position 0 can match only at the start, so this is a prefix test;
  // the fields after the first three are left open.
  EXPECT_EQ(ReadBack("/UserPlayers.csv").rfind("1_2_3_", 0), 0u) << "saved: player, level, cards";
}

TEST_F(HolderEconomyTest, LockedDrawsNeverGiveAnOwnedOrExcludedRecord) {
  SmallCatalogue(6, {});
  holder->ProfileData->unlockedJerseys = {1, 2};
  holder->AddPlayerQuantity(catalogue->GetPlayer(3), 1);
  for (int k = 0; k < 100; ++k) {
    // Starts afresh for each draw, because the call appends the owned ids to the list it is given.
    std::vector<int> exclude{4};
    auto jersey = holder->GetRandomLockedJersey(1, 0, &exclude);
    ASSERT_TRUE(jersey);
    // Of six jerseys, 1 and 2 are owned and 4 is excluded, which leaves 3, 5 and 6. The draw is
    // random, hence the hundred rounds.
    EXPECT_TRUE(jersey->Id == 3 || jersey->Id >= 5) << jersey->Id;
    EXPECT_EQ(exclude, (std::vector<int>{4, 1, 2})) << "the caller's list keeps the owned ids";
    auto player = holder->GetRandomLockedItem(ItemType::Player, 1, 0, nullptr);
    ASSERT_TRUE(player);
    EXPECT_NE(player->Id, 3);
  }
  // Together with the owned 1 and 2 these cover all six jerseys. With no candidate left the draw
  // comes back empty and does not fall back to an owned one.
  std::vector<int> all{3, 4, 5, 6};
  EXPECT_FALSE(holder->GetRandomLockedJersey(1, 0, &all));
  EXPECT_FALSE(holder->GetRandomLockedJersey(2, 0, nullptr)) << "no jersey of that rarity";
  EXPECT_FALSE(holder->GetRandomLockedItem(ItemType::Kit, 1, 0, nullptr));
}

TEST_F(HolderEconomyTest, UpgradesSpendTheRowAndAnnounceOnlyTheCardForm) {
  SmallCatalogue(2, {});
  // The row reads: rarity 1, level 2, 4 cards, 300 coins, 50 XP, stats increase 2. Its level is
  // the one being reached, so a level 1 player uses this row and a level 2 player finds none.
  catalogue->ItemUpradeDatas = {{1, 2, 4, 300, 50, 2}};
  holder->AddPlayerQuantity(catalogue->GetPlayer(1), 4);
  holder->AddPlayerQuantity(catalogue->GetPlayer(2), 3);
  UserProfile& profile = *holder->ProfileData->userProfile;
  int upgraded = 0;
  ScopedConnection c = holder->OnPlayerUpgraded.Subscribe([&] { ++upgraded; });

  // Coins are set to the full price so that only the card count, 3 of 4, can cause the refusal.
  // Nothing may be taken when either part is short.
  profile.currentCoins = 300;
  EXPECT_FALSE(holder->UpgradePlayer(*catalogue->GetPlayer(2))) << "one card too few";
  EXPECT_EQ(profile.currentCoins, 300);
  EXPECT_TRUE(holder->UpgradePlayer(*catalogue->GetPlayer(1)));
  const UserPlayer& one = *holder->ProfileData->userPlayers.at(1);
  EXPECT_EQ(one.TrainingLevel, 2);
  EXPECT_EQ(one.Quantity, 0);
  EXPECT_EQ(profile.currentCoins, 0);
  EXPECT_EQ(profile.currentXP, 50);
  EXPECT_EQ(upgraded, 1);
  EXPECT_FALSE(holder->UpgradePlayer(*catalogue->GetPlayer(1))) << "no row for level 3";

  // One coin below the price refuses and exactly 300 passes, so the limit is inclusive. Player 2
  // still holds 3 cards, too few for the ordinary form.
  profile.currentCoins = 299;
  EXPECT_FALSE(holder->UpgradePlayer_IgnoreQuantity(*catalogue->GetPlayer(2))) << "too few coins";
  profile.currentCoins = 300;
  EXPECT_TRUE(holder->UpgradePlayer_IgnoreQuantity(*catalogue->GetPlayer(2)));
  EXPECT_EQ(holder->ProfileData->userPlayers.at(2)->Quantity, 3) << "no cards taken";
  EXPECT_EQ(upgraded, 1) << "the forced form raises nothing";
}

TEST_F(HolderEconomyTest, PurchasesChargeOnceAndRefuseWhatIsOwned) {
  SmallCatalogue(3, {});
  catalogue->GetJersey(1)->UnlockCost = 40;
  catalogue->GetJersey(2)->UnlockCost = 40;
  catalogue->GetPlayer(1)->UnlockCost = 40;
  UserProfile& profile = *holder->ProfileData->userProfile;
  profile.currentCoins = 100;
  EXPECT_TRUE(holder->PurchaseItem(catalogue->GetJersey(1)));
  EXPECT_EQ(profile.currentCoins, 60);
  // The 60 coins left would cover the price of 40, so the refusal comes from ownership and not
  // from the balance.
  EXPECT_FALSE(holder->PurchaseItem(catalogue->GetJersey(1))) << "owned: refused before payment";
  EXPECT_EQ(profile.currentCoins, 60);
  // Exactly two purchases at 40. Unlike a jersey, a player can be bought again, and each purchase
  // adds one card.
  profile.currentCoins = 80;
  EXPECT_TRUE(holder->PurchaseItem(catalogue->GetPlayer(1)));
  EXPECT_TRUE(holder->PurchaseItem(catalogue->GetPlayer(1))) << "a player's cards add up";
  EXPECT_EQ(holder->ProfileData->userPlayers.at(1)->Quantity, 2);
  // One coin short. The refusal also opens the funds panel, on its coins page because the price
  // was in coins.
  profile.currentCoins = 39;
  EXPECT_FALSE(holder->PurchaseItem(catalogue->GetJersey(2)));
  EXPECT_TRUE(funds->panelOpen);
  EXPECT_FALSE(funds->cashPage);
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(2)));
}

// An advert-priced item is granted only when an Item advert completes; a failed one, or an
// advert of another type, grants nothing, and a granted promise is not granted again.
TEST_F(HolderEconomyTest, AnAdvertPurchaseIsGrantedOnlyOnItsCompletion) {
  SmallCatalogue(3, {});
  catalogue->ItemPurchaseSettings.RookieItemCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  holder->LoadProfile();  // the advert listeners
  AdManager::Current();
  Step(3);  // the advert SDK initialises and loads
  auto& ads = engine::RewardAds::Current();

  ads.SetOutcome(engine::AdOutcome::Failed);
  // For an advert price the answer is false even when the advert will succeed later: nothing is
  // granted yet, and the grant comes from the completion handler. Callers cannot read it as a
  // final refusal.
  EXPECT_FALSE(holder->PurchaseItem(catalogue->GetJersey(1)));
  StepSeconds(1);
  EXPECT_FALSE(holder->rewardAdRequested);
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(1)));

  ads.SetOutcome(engine::AdOutcome::Completed);
  EXPECT_FALSE(holder->PurchaseItem(catalogue->GetJersey(2)));
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(2))) << "not before the advert ends";
  // Raised by hand while the Item advert is still pending, so the handler has to compare the
  // advert type. A pending request alone is not enough to grant.
  AdManager::OnRewardAdCompleted.Raise(static_cast<int>(AdManager::RewardAdType::FreeGift));
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(2))) << "another type";
  StepSeconds(1);
  EXPECT_TRUE(holder->CheckItemUnlocked(*catalogue->GetJersey(2)));
  // The promise is cleared together with the grant, so a further completed advert finds nothing to
  // give.
  EXPECT_FALSE(holder->rewardItem);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 0) << "nothing was charged";
}

// The screen puts the waiting overlay up as it asks for the advert; the holder's handler takes
// it down when the advert ends either way, also when it ends during the overlay's fade-in.
TEST_F(HolderEconomyTest, AnItemAdvertsAnswerClosesTheWaitingOverlay) {
  SmallCatalogue(3, {});
  catalogue->ItemPurchaseSettings.RookieItemCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  holder->LoadProfile();
  AdManager::Current();
  Step(3);
  auto& ads = engine::RewardAds::Current();
  auto* overlay = GameObject::Create("WaitingOverlay");
  // The object stays inactive while its parts are added and wired, and is activated last, so that
  // start-up code finds every field filled in.
  overlay->SetActive(false);
  auto* opener = overlay->AddComponent<PanelOpener>();
  // Activating the overlay must not open it; here StartWaiting does that.
  opener->openOnEnable = false;
  opener->backgroundPanel = GameObject::Create("Dim");
  opener->backgroundPanel->transform().SetParent(&overlay->transform());
  opener->backgroundCanvasGroup = opener->backgroundPanel->AddComponent<engine::ui::CanvasGroup>();
  opener->fadeTime = 1;  // the advert (0.5 s) ends inside the fade-in
  opener->backgroundPanel->SetActive(false);
  opener->mainPanel = GameObject::Create("Box");
  opener->mainPanel->transform().SetParent(&overlay->transform());
  overlay->AddComponent<WaitingPanelController>()->panelOpener = opener;
  overlay->SetActive(true);

  // Both outcomes use the same overlay, so the second round also shows that it can open again
  // after closing. The jerseys differ because jersey 1 is owned after the first round and would be
  // refused before any advert.
  for (auto outcome : {engine::AdOutcome::Completed, engine::AdOutcome::Failed}) {
    ads.SetOutcome(outcome);
    WaitingPanelController::Current()->StartWaiting();
    ASSERT_TRUE(opener->backgroundPanel->activeSelf());
    EXPECT_FALSE(holder->PurchaseItem(catalogue->GetJersey(outcome == engine::AdOutcome::Completed ? 1 : 2)));
    // Long enough for the half-second advert and the whole one-second fade, so a fade-in that
    // carried on after the close would leave the panel visible here.
    StepSeconds(3);
    EXPECT_FALSE(holder->rewardAdRequested);
    EXPECT_FALSE(opener->backgroundPanel->activeSelf()) << "the overlay is down after the advert";
    EXPECT_FALSE(opener->panelOpen);
  }
  EXPECT_TRUE(holder->CheckItemUnlocked(*catalogue->GetJersey(1)));
  EXPECT_FALSE(holder->CheckItemUnlocked(*catalogue->GetJersey(2)));
}

TEST_F(HolderEconomyTest, TheAdvertCardPromisesAnUnownedItemOrCoins) {
  SmallCatalogue(2, {});
  catalogue->ItemPurchaseSettings.RookieItemCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  // The offer shown on the card and the promise kept in rewardItem must be the same object,
  // because the promise is what a completed advert grants.
  Reward offer = holder->GetRandomRewardItem();
  ASSERT_TRUE(holder->rewardItem);
  EXPECT_EQ(offer.item, holder->rewardItem);
  EXPECT_FALSE(holder->CheckItemUnlocked(*holder->rewardItem));

  OfflineProfileData& p = *holder->ProfileData;
  // With ids 1 and 2 owned in each of these kinds, the two-record catalogue has no such item left
  // to promise, and the card falls back to coins.
  p.unlockedJerseys = p.unlockedPants = p.unlockedBoots = p.unlockedEmblems = p.unlockedAccessories =
      p.unlockedBasketballs = {1, 2};
  for (int k = 0; k < 20; ++k) {
    Reward coins = holder->GetRandomRewardItem();
    EXPECT_EQ(coins.itemType, ItemType::Coins);
    // A cast to a reference throws when the prize is of another class, so a wrong kind of item
    // fails the test here. The amount is random, with both bounds included.
    int amount = dynamic_cast<CurrencyPrize&>(*coins.item).Coins;
    EXPECT_GE(amount, 100);
    EXPECT_LE(amount, 449);
    EXPECT_FALSE(holder->rewardItem) << "no stale promise is left for a later advert";
  }
}

TEST_F(HolderEconomyTest, ACourtPackGoesIntoAFreeSlotByItsWeights) {
  auto court = catalogue->GetLevel(1);
  // Pack 1 has weight 3 and pack 2 weight 1, so pack 1 should come up in 3 / (3 + 1) = 0.75 of the
  // draws. Over 4000 draws the standard deviation is about 0.007, so the tolerance of 0.03 rarely
  // fails by chance.
  court->LevelRewards = {{1, 3}, {2, 1}};
  std::map<int, int> drawn;
  for (int k = 0; k < 4000; ++k) ++drawn[holder->RandomLevelReward(1)];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[1] / 4000.0, 0.75, 0.03);
  EXPECT_TRUE(holder->ProfileData->userChests.empty()) << "the draw alone grants nothing";
  EXPECT_EQ(holder->RandomLevelReward(999), -1);

  // Three of the four slots are filled first, so the pack lands at index 3. The files count from
  // one, which makes that slot Chest4.json.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(holder->AddUserChest(3, false));
  int pack = holder->AwardLevelReward(1);
  EXPECT_TRUE(pack == 1 || pack == 2);
  ASSERT_EQ(holder->ProfileData->userChests.size(), 4u);
  EXPECT_EQ(holder->ProfileData->userChests[3]->PackId, pack);
  EXPECT_TRUE(FileExists("/Chest4.json"));
  EXPECT_EQ(holder->AwardLevelReward(1), -1) << "four full slots take no pack";
  EXPECT_EQ(holder->ProfileData->userChests.size(), 4u);
}

TEST_F(HolderEconomyTest, RewardPacksAndTheStarterGear) {
  holder->LoadNotifications();
  holder->AddPackRewards({});
  EXPECT_TRUE(holder->Notifications->UserNotifications.empty());
  holder->AddPackRewards({2, 3});
  EXPECT_EQ(holder->ProfileData->rewardChests, (std::vector<int>{2, 3}));
  EXPECT_EQ(ReadBack("/RewardChests.csv"), "2,3");
  // Two packs given in one call raise a single notification, and the empty call above raised none.
  ASSERT_EQ(holder->Notifications->UserNotifications.size(), 1u);
  EXPECT_EQ(holder->Notifications->UserNotifications[0].Data, "2");

  holder->GetStarterGear();
  const OfflineProfileData& p = *holder->ProfileData;
  EXPECT_EQ(p.userProfile->currentCoins, 500);
  EXPECT_EQ(p.userProfile->currentCash, 50);
  EXPECT_EQ(p.userProfile->totalDraftPoints, 12000);
  // The starter emblem is appended, so the last entry is the one to look at, whatever was unlocked
  // before.
  EXPECT_EQ(p.unlockedEmblems.back(), 2) << "the \"slamvik2\" emblem";
}

}  // namespace
}  // namespace slamvik::testing
