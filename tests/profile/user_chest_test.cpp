/*
 * Checks a pack from its timer to its rewards: the cash price of the time left, starting, speeding
 * up and paying, the draw itself, and the popup that credits the result. A chest sits in a slot of
 * the holder's profile with a file of its own. UnlockNow and PaidUnlock take it through the popup
 * and out of its slot, while tests of the draw alone call Unlock on a chest that was never added
 * to the holder. The draws are random, so those tests repeat them and check limits that must hold
 * each time.
 */
#include "src/profile/user_chest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "src/profile/new_user_stage_controller.h"
#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

using UserChestTest = PackTest;

// Cash to open a pack of cost 60 and 180 minutes: a line from 1 (nothing left) to 60 (all
// left), halves to even; an unstarted or unreadable time is the whole timer.
TEST_F(UserChestTest, TheCostFollowsTheTimeLeft) {
  SmallCatalogue(1, {MakePack(1, 1, 3, 0)});
  // The price is 1 + 59 * left / 180, with the time left held between 0 and the full timer. 90
  // minutes give 1 + 29.5 = 30.5; -30 minutes count as 0 and cost 1; 500 count as 180 and cost 60.
  struct Case {
    std::string unlocksAt;
    int cost;
  } cases[] = {{InMinutes(180), 60}, {InMinutes(90), 30},  // 30.5 rounds to even
               {InMinutes(0), 1},    {InMinutes(-30), 1}, {"", 60}, {"not a time", 60}, {InMinutes(500), 60}};
  for (const Case& c : cases) {
    auto chest = UserChest::CreateUserChest(1, c.unlocksAt);
    EXPECT_EQ(chest->GetUnlockCost(), c.cost) << "'" << c.unlocksAt << "'";
  }
  // -1 can't be mistaken for a price, since the lowest real one is 1.
  EXPECT_EQ(UserChest::CreateUserChest(9, "")->GetUnlockCost(), -1) << "a pack the catalogue lacks";
}

TEST_F(UserChestTest, TheTimerStartsIsSpedUpOnceAndOpensWhenReady) {
  SmallCatalogue(3, {MakePack(1, 1, 3, 0)});
  ChestController* popup = AddPopup();
  ASSERT_TRUE(holder->AddUserChest(1, false));
  // The shared pointer keeps the chest alive after opening takes it out of the holder's list. Slot
  // files count from 1 and the list from 0, so at(0) is Chest1.json.
  std::shared_ptr<UserChest> chest = holder->ProfileData->userChests.at(0);

  chest->StartUnlocking();
  EXPECT_TRUE(chest->Unlocking);
  EXPECT_FALSE(chest->Unlockable);
  EXPECT_EQ(chest->UnlocksAt, InMinutes(180));
  EXPECT_NE(ReadBack("/Chest1.json").find(InMinutes(180)), std::string::npos) << "the slot is saved";

  chest->SpeedUp();  // 180 left, more than 30: half an hour off
  EXPECT_TRUE(chest->SpedUp);
  EXPECT_EQ(chest->UnlocksAt, InMinutes(150));
  // 2 hours 10 minutes off the 150 left make 20. Taking a full half hour off would put the time 10
  // minutes in the past, but it stops at the present moment.
  clock->Advance(TimeSpan(2, 10, 0));  // 20 minutes left, fewer than 30: ready now
  chest->SpeedUp();
  EXPECT_EQ(chest->UnlocksAt, InMinutes(0));
  EXPECT_EQ(chest->GetUnlockCost(), 1);

  // UnlockNow goes by the Unlockable flag, not by the clock: the time has run out, yet the chest
  // stays shut until the flag is set.
  EXPECT_FALSE(chest->UnlockNow()) << "not marked ready by the slot screen yet";
  chest->Unlockable = true;
  EXPECT_TRUE(chest->UnlockNow());
  EXPECT_EQ(popup->rewards.size(), 3u);
  EXPECT_TRUE(holder->ProfileData->userChests.empty());
  EXPECT_FALSE(FileExists("/Chest1.json")) << "the opened slot leaves the files";
}

TEST_F(UserChestTest, PayingOpensWithExactlyTheCashAndOneShortChangesNothing) {
  SmallCatalogue(3, {MakePack(1, 1, 3, 0)});  // no popup: the paid pack grants nothing here
  ASSERT_TRUE(holder->AddUserChest(1, false));
  ASSERT_TRUE(holder->AddUserChest(1, false));
  UserProfile& profile = *holder->ProfileData->userProfile;

  std::shared_ptr<UserChest> second = holder->ProfileData->userChests.at(1);
  profile.currentCash = 59;
  // Both the record in memory and its file are kept from before the attempt, so a change to either
  // one would show.
  const std::string record = WriteJson(*second), file = ReadBack("/Chest2.json");
  EXPECT_FALSE(second->PaidUnlock());
  EXPECT_EQ(WriteJson(*second), record) << "a refused payment starts no timer";
  EXPECT_EQ(ReadBack("/Chest2.json"), file);
  EXPECT_EQ(profile.currentCash, 59);
  // A refusal opens the funds panel on its cash page.
  EXPECT_TRUE(funds->panelOpen);
  EXPECT_TRUE(funds->cashPage);

  std::shared_ptr<UserChest> first = holder->ProfileData->userChests.at(0);
  // The timer has not been started, so the price is the full 60, and exactly 60 is enough.
  profile.currentCash = 60;
  EXPECT_TRUE(first->PaidUnlock());
  EXPECT_EQ(profile.currentCash, 0);
  EXPECT_TRUE(first->Unlockable);
  EXPECT_FALSE(first->Unlocking);
  // Paying for an unstarted chest still stamps the full timer on it. The flags, not this time, say
  // that it is ready.
  EXPECT_EQ(first->UnlocksAt, InMinutes(180));
  EXPECT_EQ(first->items.size(), 3u) << "opened";
}

// Counts per kind of one opening.
std::map<ItemType, int> Kinds(const std::vector<Reward>& items) {
  std::map<ItemType, int> kinds;
  // Counts reward entries, not their quantity: one entry of ten cards of a player adds 1. A kind
  // that was not drawn reads as 0 through the map's operator[].
  for (const Reward& r : items) ++kinds[r.itemType];
  return kinds;
}

TEST_F(UserChestTest, OpeningDrawsByTheRulesOfThePack) {
  // The arguments of MakePack are id, rarity, ItemCount and GuaranteedPlayers, so pack 3 draws 6
  // items and wants 2 players.
  SmallCatalogue(2, {MakePack(1, 1, 0, 0), MakePack(2, 1, 12, 0), MakePack(3, 1, 6, 2), MakePack(4, 4, 40, 0)});
  // Opens a chest outside the holder, with no slot, timer or popup involved. playerChance must be
  // set before Unlock, which makes the draws.
  auto open = [&](int packId, float playerChance = 0.25f) {
    auto chest = UserChest::CreateUserChest(packId, "");
    chest->playerChance = playerChance;
    chest->Unlock();
    return chest->items;
  };
  EXPECT_TRUE(open(1).empty()) << "ItemCount 0";

  for (int k = 0; k < 30; ++k) {
    auto items = open(2, 1.0f);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(Kinds(items)[ItemType::Player], 0) << "GuaranteedPlayers 0 draws no player";
    std::map<ItemType, std::set<int>> seen;
    for (const Reward& r : items) {
      // Currency prizes are not Items, so the cast gives null and they are skipped; they may
      // repeat within one opening.
      auto* item = dynamic_cast<const Item*>(r.item.get());
      if (!item) continue;
      EXPECT_TRUE(seen[r.itemType].insert(item->Id).second) << "no id twice in one opening";
      EXPECT_EQ(r.quantity, 1);
    }
  }

  // Two players wanted and only two exist: each comes once, a repeat gives coins and does not
  // count, and both always arrive within six draws at player chance 1.
  for (int k = 0; k < 30; ++k) {
    auto items = open(3, 1.0f);
    std::set<int> players;
    for (const Reward& r : items)
      if (r.itemType == ItemType::Player) {
        // A cast to a reference throws if a reward marked Player holds something else, so a wrong
        // item can't pass unseen. The insert fails on a repeated id.
        EXPECT_TRUE(players.insert(dynamic_cast<Player&>(*r.item).Id).second);
      }
    EXPECT_EQ(players.size(), 2u);
  }

  auto kinds = Kinds(open(4));
  for (ItemType currency : {ItemType::Coins, ItemType::Gems, ItemType::DraftTickets})
    EXPECT_EQ(kinds[currency], 0) << "a rarity without reward tables gives no currencies";
}

TEST_F(UserChestTest, AnOwnedKindGivesCoinsAndACardPlayerKeepsItsCount) {
  SmallCatalogue(2, {MakePack(1, 1, 12, 1)});
  // Jerseys 1 and 2 are the ones this catalogue has, so a drawn jersey is always an owned one and
  // must turn into coins.
  holder->ProfileData->unlockedJerseys = {1, 2};
  // Both players start with 4 cards, so the count held before is 4 whichever of them is drawn.
  holder->AddPlayerQuantity(catalogue->GetPlayer(1), 4);
  holder->AddPlayerQuantity(catalogue->GetPlayer(2), 4);
  for (int k = 0; k < 40; ++k) {
    auto chest = UserChest::CreateUserChest(1, "");
    chest->playerChance = 1;
    chest->Unlock();
    auto kinds = Kinds(chest->items);
    EXPECT_EQ(kinds[ItemType::Jersey], 0);
    EXPECT_EQ(kinds[ItemType::Player], 1);
    for (const Reward& r : chest->items) {
      if (r.itemType == ItemType::Player) {
        // Unlock alone credits nothing to the holder, so this is still 4 in the fortieth round.
        // quantity holds just the new cards, not the sum.
        EXPECT_EQ(r.oldQuantity, 4) << "the cards held before";
        EXPECT_GE(r.quantity, 5) << "rookie cards: 5 to 10";
        EXPECT_LE(r.quantity, 10);
      }
      if (r.itemType == ItemType::Coins) {
        int coins = dynamic_cast<CurrencyPrize&>(*r.item).Coins;
        EXPECT_TRUE(coins == 100 || coins == 250 || coins == 500 || coins == 650) << coins;
      }
    }
  }
}

TEST_F(UserChestTest, TheStarterPackGivesItsContentsInOrderAndMovesTheStageOnceATeamExists) {
  SmallCatalogue(2, {MakePack(1, 1, 4, 1)});
  // Id 7 belongs to these added items alone, so finding it in the rewards proves that they are the
  // starter contents and not a random draw.
  catalogue->Players.push_back(Make<Player>(7, 1, 1));
  catalogue->Jerseys.push_back(Make<Jersey>(7, 1, 1));
  catalogue->Pants.push_back(Make<Pants>(7, 1, 1));
  catalogue->Boots.push_back(Make<Boots>(7, 1, 1));
  catalogue->Emblems.push_back(Make<Emblem>(7, 1, 0, "Default"));
  auto* stages = GameObject::Create("Stages")->AddComponent<NewUserStageController>();
  ChestController* popup = AddPopup();
  ASSERT_TRUE(holder->AddUserChest(1, true));
  std::shared_ptr<UserChest> chest = holder->ProfileData->userChests.at(0);
  // Without a team the stage must wait, even though the pack is already open.
  holder->ProfileData->userTeam.reset();

  EXPECT_TRUE(chest->PaidUnlock()) << "a starter pack opens for free";
  std::vector<ItemType> order;
  for (const Reward& r : popup->rewards) order.push_back(r.itemType);
  // Six rewards come from a pack whose ItemCount is 4: a starter pack gives its fixed contents and
  // ignores the count.
  EXPECT_EQ(order, (std::vector<ItemType>{ItemType::Player, ItemType::Jersey, ItemType::Pants, ItemType::Boots,
                                          ItemType::Emblem, ItemType::Coins}));
  // Stops before the last reward, the coins, which are not an Item and would make the cast throw.
  // Writing k + 1 < size also avoids wrapping below zero on an empty list.
  for (size_t k = 0; k + 1 < popup->rewards.size(); ++k) EXPECT_EQ(dynamic_cast<Item&>(*popup->rewards[k].item).Id, 7);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 200);

  Step(3);
  EXPECT_EQ(stages->currentUserStage, NewUserStage::NewUser) << "no team yet";
  holder->ProfileData->userTeam = UserTeam::CreateUserTeam();
  Step(2);
  EXPECT_EQ(stages->currentUserStage, NewUserStage::StarterPackClaimed);
  EXPECT_EQ(holder->ProfileData->userProfile->userStage, static_cast<int>(NewUserStage::StarterPackClaimed));
}

// The popup credits everything the moment it is shown: a run that stops right after has it all
// in its files, and the opened pack's slot is gone.
TEST_F(UserChestTest, EveryRewardIsSavedBeforeThePopupShows) {
  AddPopup();
  ASSERT_TRUE(holder->AddUserChest(3, false));
  std::shared_ptr<UserChest> chest = holder->ProfileData->userChests.at(0);
  // Set by hand in place of waiting for the timer, since UnlockNow checks this flag.
  chest->Unlockable = true;
  ASSERT_TRUE(chest->UnlockNow());
  // A copy, because the popup that holds the list does not outlive the fresh runtime below.
  const std::vector<Reward> shown = ChestController::Current()->rewards;
  ASSERT_EQ(shown.size(), 5u);
  chest.reset();

  // The new holder reads the profile back from the files, so whatever was not saved is missing
  // from here on.
  FreshRuntime();
  MainGameDataHolder* reloaded = StartedHolder();
  const OfflineProfileData& p = *reloaded->ProfileData;
  int coins = 0, cash = 0, draft = 0;
  auto has = [](const std::vector<int>& ids, const Asset& r) {
    return std::find(ids.begin(), ids.end(), dynamic_cast<const Item&>(r).Id) != ids.end();
  };
  // Currencies are summed before they are compared, as one pack can give the same currency more
  // than once.
  for (const Reward& r : shown) {
    switch (r.itemType) {
      case ItemType::Player:
        // Stops on a missing player, because at() in the next line would throw.
        ASSERT_TRUE(p.userPlayers.count(dynamic_cast<Player&>(*r.item).Id));
        EXPECT_EQ(p.userPlayers.at(dynamic_cast<Player&>(*r.item).Id)->Quantity, r.quantity);
        break;
      case ItemType::Jersey:
        EXPECT_TRUE(has(p.unlockedJerseys, *r.item));
        break;
      case ItemType::Pants:
        EXPECT_TRUE(has(p.unlockedPants, *r.item));
        break;
      case ItemType::Boots:
        EXPECT_TRUE(has(p.unlockedBoots, *r.item));
        break;
      case ItemType::Emblem:
        EXPECT_TRUE(has(p.unlockedEmblems, *r.item));
        break;
      case ItemType::AccessorySet:
        EXPECT_TRUE(has(p.unlockedAccessories, *r.item));
        break;
      case ItemType::Basketball:
        EXPECT_TRUE(has(p.unlockedBasketballs, *r.item));
        break;
      case ItemType::Coins:
        coins += dynamic_cast<CurrencyPrize&>(*r.item).Coins;
        break;
      case ItemType::Gems:
        // Gems are kept as cash in the profile.
        cash += dynamic_cast<CurrencyPrize&>(*r.item).Gems;
        break;
      case ItemType::DraftTickets:
        // Draft tickets carry their amount in quantity, while coins and gems carry theirs in the
        // prize.
        draft += r.quantity;
        break;
      default:
        // Fails on a kind without a case above, so a new kind of reward can't go unchecked.
        ADD_FAILURE() << "a pack draws no " << static_cast<int>(r.itemType);
    }
  }
  EXPECT_EQ(p.userProfile->currentCoins, coins);
  EXPECT_EQ(p.userProfile->currentCash, cash);
  EXPECT_EQ(p.userProfile->totalDraftPoints, draft);
  EXPECT_TRUE(p.userChests.empty());
  EXPECT_FALSE(FileExists("/Chest1.json"));
}

TEST_F(UserChestTest, ClosingCreditsNothingMoreAndRaisesTheReset) {
  ChestController* popup = AddPopup();
  int resets = 0;
  ScopedConnection c = popup->OnPanelReset.Subscribe([&] { ++resets; });
  popup->ShowPackPopup({UserChest::GetCoinPrize(300), UserChest::GetGemPrize(0)}, 1, 1, nullptr, false, true);
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_FALSE(popup->panelReset);
  const UserProfile& profile = *holder->ProfileData->userProfile;
  EXPECT_EQ(profile.currentCoins, 300);
  EXPECT_GE(profile.currentCash, 20) << "a prize of 0 is 20 to 199";
  EXPECT_LE(profile.currentCash, 199);
  // The gem prize is random, so the amount is noted here to show that closing adds nothing to it.
  const int cash = profile.currentCash;
  popup->HidePackPopup(true);
  EXPECT_FALSE(popup->panelOpen);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(profile.currentCoins, 300);
  EXPECT_EQ(profile.currentCash, cash);
  popup->ShowPackPopup(std::vector<Reward>{}, 1, 1, nullptr, false, true);
  EXPECT_FALSE(popup->panelOpen) << "an empty list shows nothing";
}

}  // namespace
}  // namespace slamvik::testing
