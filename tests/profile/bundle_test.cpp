/*
 * Checks how bundle entries, each a type, an id and a quantity, turn into rewards. Unlocking a
 * bundle hands its entries to the chest popup, which shows them and credits the user's profile.
 * CreateRewardSet instead turns entries into concrete ones, drawing at random from the records the
 * user does not own, with a fallback when there are none. Further tests cover the mapping from
 * entries to catalogue records and what the shipped catalogue must contain. The tests share the
 * fixture's catalogue and profile holder, and the popup has to be added before a bundle is
 * unlocked.
 */
#include "src/profile/bundle.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

using BundleTest = PackTest;

TEST_F(BundleTest, GrantingShowsTheEntriesInThePopupWhichCreditsThem) {
  ChestController* popup = AddPopup();
  Bundle bundle;
  bundle.Color = static_cast<int>(Bundle::Colors::red);
  // Five entries give four rewards: 500 coins, 20 gems, pack 3 and a random amount of gems for the
  // quantity of 0. Pack 99 drops out, so the last entry lands at index 3.
  bundle.Items = {BundleItem(7, 0, 500), BundleItem(6, 0, 20), BundleItem(8, 3, 1), BundleItem(8, 99, 1),
                  BundleItem(6, 0, 0)};
  bundle.Unlock();
  ASSERT_EQ(popup->rewards.size(), 4u) << "the pack the catalogue lacks is left out";
  EXPECT_EQ(popup->currentColor, 5);
  EXPECT_EQ(popup->currentRarity, 3);
  EXPECT_TRUE(popup->packSkipped);
  // Casting to a reference throws if the prize is of another kind, so a wrong type fails the test
  // instead of reading through a null pointer.
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*popup->rewards[0].item).Coins, 500);
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*popup->rewards[1].item).Gems, 20);
  EXPECT_EQ(popup->rewards[2].itemType, ItemType::Chest);
  EXPECT_EQ(dynamic_cast<Pack&>(*popup->rewards[2].item).Id, 3);
  int random = dynamic_cast<CurrencyPrize&>(*popup->rewards[3].item).Gems;
  EXPECT_GE(random, 20) << "cash of 0 is 20 to 199";
  EXPECT_LE(random, 199);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCoins, 500);
  // Both gem entries go to the same balance, which the profile calls cash: a random 57 would make
  // it 77.
  EXPECT_EQ(holder->ProfileData->userProfile->currentCash, 20 + random);

  popup->HidePackPopup(true);  // a grant while it shows would be credited and shown after it
  RewardBundle stage;
  stage.Items = {BundleItem(12, 0, 3000)};
  stage.Unlock();
  EXPECT_EQ(popup->currentColor, 1) << "reward bundles are blue";
  EXPECT_EQ(holder->ProfileData->userProfile->totalDraftPoints, 3000);
}

TEST_F(BundleTest, ARewardSetDrawsUnownedRecordsWithoutRepeatsThenFallsBack) {
  SmallCatalogue(0, {MakePack(1, 1, 1, 0), MakePack(3, 3, 1, 0)});
  // Jerseys 1 and 2 have rarity 3 and jersey 3 has rarity 1. The middle number of the jersey
  // entries below chooses a rarity, not a record, so the draw is between the first two.
  catalogue->Jerseys = {Make<Jersey>(1, 3), Make<Jersey>(2, 3), Make<Jersey>(3, 1)};
  Bundle bundle;
  bundle.Items = {BundleItem(1, 1, 1), BundleItem(1, 1, 1), BundleItem(7, 0, 250), BundleItem(5, 4, 1)};
  // The draw is random, so it is repeated. If repeats were allowed, two entries would match in
  // about half of the rounds, and 20 rounds would almost surely show it.
  for (int k = 0; k < 20; ++k) {
    auto set = Bundle::CreateRewardSet(bundle);
    ASSERT_EQ(set.size(), 4u);
    std::set<int> jerseys{set[0].ItemId, set[1].ItemId};
    EXPECT_EQ(set[0].ItemType, 1);
    EXPECT_EQ(jerseys, (std::set<int>{1, 2})) << "two Epic entries give both Epic jerseys";
    EXPECT_EQ(set[2].ItemType, 7);
    EXPECT_EQ(set[2].ItemQuantity, 250);
    EXPECT_TRUE(set[3].ItemType == 6 || set[3].ItemType == 7 || (set[3].ItemType == 8 && set[3].ItemId == 1))
        << "a kit entry has no lookup: the fallback of rarity 1";
  }
  // With both rarity 3 jerseys owned nothing is left to draw, so the jersey entries must take the
  // fallback: coins, gems or a pack.
  holder->ProfileData->unlockedJerseys = {1, 2};
  std::set<int> fallbacks;
  // Sixty rounds make it very likely that each of the three fallback kinds turns up, which the
  // comparison after the loop requires.
  for (int k = 0; k < 60; ++k) {
    BundleItem entry = Bundle::CreateRewardSet(bundle)[0];
    fallbacks.insert(entry.ItemType);
    if (entry.ItemType == 8) {
      EXPECT_EQ(entry.ItemId, 3) << "a pack of the record's rarity";
      EXPECT_EQ(entry.ItemQuantity, 1);
    } else {
      EXPECT_EQ(entry.ItemId, 0);
      EXPECT_GE(entry.ItemQuantity, 20);
      EXPECT_LE(entry.ItemQuantity, 199);
    }
  }
  EXPECT_EQ(fallbacks, (std::set<int>{6, 7, 8}));
}

TEST_F(BundleTest, EntriesAndRecordsMapToKinds) {
  // The text form is type:id:quantity. Its id names a record and is kept as it is, so 14 comes
  // back unchanged, while "x:1" cannot be read and is left out without an error.
  auto set = Bundle::CreateRewardSet(std::vector<std::string>{"1:14:1", "7:0:250", "x:1"});
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(std::tie(set[0].ItemType, set[0].ItemId, set[0].ItemQuantity), std::make_tuple(1, 14, 1));
  EXPECT_EQ(std::tie(set[1].ItemType, set[1].ItemId, set[1].ItemQuantity), std::make_tuple(7, 0, 250));

  EXPECT_EQ(Bundle::GetItemFromBundleItem(BundleItem(1, 2, 1)), catalogue->GetJersey(2));
  EXPECT_FALSE(Bundle::GetItemFromBundleItem(BundleItem(1, 9999, 1)));
  EXPECT_FALSE(Bundle::GetItem(5, catalogue->Kits.front()->Id)) << "kits have no lookup";
  EXPECT_EQ(Bundle::GetItemType(*catalogue->Kits.front()), ItemType::Chest);
  EXPECT_EQ(Bundle::GetItemType(*catalogue->GetPack(1)), ItemType::Chest);
  EXPECT_EQ(Bundle::GetItemType(*catalogue->GetBasketball(1)), ItemType::Basketball);
  // Type numbers 0 to 12 are all tried, so both the four consumable kinds and the refusal of the
  // other nine are pinned down.
  for (int type = 0; type <= 12; ++type)
    EXPECT_EQ(Bundle::IsConsumable(type), type == 6 || type == 7 || type == 8 || type == 12) << type;

  // A pack entry leads to the catalogue's own record, while an amount of currency gets a prize
  // made for it.
  Reward fromEntry(BundleItem(8, 2, 1));
  EXPECT_EQ(fromEntry.item, catalogue->GetPack(2));
  Reward cash(BundleItem(6, 0, 40));
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*cash.item).Gems, 40);
  EXPECT_EQ(cash.quantity, 40);
  EXPECT_FALSE(Reward(BundleItem(12, 0, 900)).item) << "draft points carry no record";

  // An amount of a kind: coins and cash get a prize of their own, other kinds no record.
  Reward coins(ItemType::Coins, 250), gems(ItemType::Gems, 12), points(ItemType::DraftTickets, 900);
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*coins.item).Coins, 250);
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*gems.item).Gems, 12);
  EXPECT_EQ(dynamic_cast<CurrencyPrize&>(*gems.item).Coins, 0);
  EXPECT_FALSE(points.item);
  EXPECT_EQ(std::tie(points.quantity, points.oldQuantity), std::make_tuple(900, 0));
}

// What the code expects of the authored catalogue.
TEST_F(BundleTest, TheShippedCatalogueHasWhatPacksAndGearNeed) {
  for (int id : {1, 2, 3}) EXPECT_TRUE(catalogue->GetPack(id)) << "pack " << id;
  // The lambda lowers the catalogue's code but not its argument, so callers must pass the code in
  // lower case.
  auto emblem = [&](const char* code) {
    for (const auto& e : catalogue->Emblems)
      if (Culture::ToLower(e->ShortCode) == code) return true;
    return false;
  };
  EXPECT_TRUE(emblem("default")) << "the starter pack's emblem";
  EXPECT_TRUE(emblem("slamvik2")) << "the starter gear's emblem";
  // Without this check an empty list of courts would skip the loop below and pass.
  ASSERT_FALSE(catalogue->Levels.empty());
  for (const auto& court : catalogue->Levels) {
    EXPECT_FALSE(court->LevelRewards.empty()) << court->ShortCode;
    for (const auto& reward : court->LevelRewards)
      EXPECT_TRUE(catalogue->GetPack(reward.PackId)) << court->ShortCode << " pack " << reward.PackId;
  }
}

}  // namespace
}  // namespace slamvik::testing
