/*
 * Checks the item catalogue: lookups by kind and id, references between records, tables read from
 * CSV text, and small rules on currency, ratings and reward kinds. Most tests work directly on the
 * catalogue the fixture provides. The leaderboard tests go through the data manager's events
 * instead: they raise the server's replies, record what the catalogue asks for in return, and
 * inspect the file it saves. That path depends on the catalogue having started, since starting is
 * when it begins to listen.
 */
#include "src/profile/item_collection.h"

#include <gtest/gtest.h>

#include "engine/culture/date_format.h"
#include "engine/storage/atomic_file.h"
#include "src/online/data_manager.h"
#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {
namespace {

class ItemCollectionTest : public CatalogueTest {};

TEST_F(ItemCollectionTest, IsOneServiceKeptAcrossSceneLoads) {
  EXPECT_EQ(ItemCollection::Current(), catalogue);
  EXPECT_EQ(catalogue->gameObject().scene()->name(), SceneManager::KeptSceneName);
  // The handle tests false once its object is destroyed. Adding the component is enough to trigger
  // that, with no step in between, and the first catalogue stays the current one.
  Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<ItemCollection>();
  EXPECT_FALSE(copy) << "a second catalogue removes itself";
  EXPECT_EQ(ItemCollection::Current(), catalogue);
}

TEST_F(ItemCollectionTest, GetItemFindsEachKindByIdAndNothingElse) {
  struct Case {
    ItemType type;
    size_t count;
  };
  // Rules out empty lists before the lookups below, because back() or index 0 on an empty vector
  // is undefined behaviour.
  for (Case k : {Case{ItemType::Player, catalogue->Players.size()}, Case{ItemType::Jersey, catalogue->Jerseys.size()},
                 Case{ItemType::Pants, catalogue->Pants.size()}, Case{ItemType::Boots, catalogue->Boots.size()},
                 Case{ItemType::Emblem, catalogue->Emblems.size()}, Case{ItemType::Kit, catalogue->Kits.size()},
                 Case{ItemType::AccessorySet, catalogue->AccessorySets.size()},
                 Case{ItemType::Basketball, catalogue->Basketballs.size()}}) {
    ASSERT_GT(k.count, 0u) << static_cast<int>(k.type);
  }
  auto jersey = catalogue->Jerseys.back();
  // The kind is passed as a plain number: 0 player, 1 jersey, 5 kit, 10 basketball.
  EXPECT_EQ(catalogue->GetItem(1, jersey->Id), jersey);
  EXPECT_EQ(catalogue->GetItem(0, catalogue->Players[3]->Id), catalogue->Players[3]);
  EXPECT_EQ(catalogue->GetItem(5, catalogue->Kits[0]->Id), catalogue->Kits[0]);
  EXPECT_EQ(catalogue->GetItem(10, catalogue->Basketballs[1]->Id), catalogue->Basketballs[1]);
  EXPECT_EQ(catalogue->GetItem(1, 9999), nullptr) << "an unknown id";
  EXPECT_EQ(catalogue->GetItem(1, 0), nullptr);
  EXPECT_EQ(catalogue->GetItem(1, -1), nullptr);
  // Numbers with no list to search, including ones far outside the enum, give null and do not
  // throw, so a caller has to test the result.
  for (int type : {6, 7, 8, 11, 12, -1, 42}) EXPECT_EQ(catalogue->GetItem(type, 1), nullptr) << "kind " << type;
  EXPECT_EQ(catalogue->GetLevelByShortCode("Nowhere"), nullptr);
  EXPECT_EQ(catalogue->GetPack(0), nullptr) << "pack id 0 is an empty slot";
}

TEST_F(ItemCollectionTest, ReferencesAreResolvedAtLoad) {
  // A record stores the id in Jersey and the object found for it in jersey. A player without a
  // resolved jersey is an error, so the pointer is asserted before it is followed.
  for (const auto& p : catalogue->Players) {
    ASSERT_NE(p->jersey, nullptr) << p->ShortCode;
    EXPECT_EQ(p->jersey->Id, p->Jersey);
  }
  for (const auto& k : catalogue->Kits)
    for (const auto& v : k->Variants) {
      // Compared with a fresh lookup and not with non-null, so a variant whose id has no record
      // may hold null.
      EXPECT_EQ(v.jersey, catalogue->GetJersey(v.Jersey));
      EXPECT_EQ(v.boots, catalogue->GetBoots(v.Boots));
    }
  for (const auto& t : catalogue->Tournaments) EXPECT_NE(t->rewardBundle, nullptr);
  EXPECT_NE(catalogue->freeMiniGameRewardSet, nullptr);
  EXPECT_NE(catalogue->goldenMiniGameRewardSet, nullptr);
}

TEST_F(ItemCollectionTest, TablesSkipTheHeaderShortAndNonNumericRowsAndReadCrlf) {
  auto rows = ItemCollection::ParseXPLevels(
      "Level,XP,RewardCoins,RewardCash,RewardPackId\r\n"
      "1,0,0,0,0\r\n"
      "2,100,50,5,1\r\n"
      "3,250,60,6\r\n"      // short
      "4,400,70,7,1,9\r\n"  // long
      "5,x,80,8,1\r\n"      // not a number
      "6, 900 ,90,9,2\r\n"  // blanks around a cell are fine
      "\r\n");
  // Levels 1, 2 and 6 remain. A row needs exactly five cells: the one with six is dropped just
  // like the one with four. The carriage return after the last cell must not spoil its number, or
  // no row here would survive.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Level, 2);
  EXPECT_EQ(rows[1].XP, 100);
  EXPECT_EQ(rows[1].RewardCoins, 50) << "the third column is the coins";
  EXPECT_EQ(rows[1].RewardCash, 5) << "the fourth column is the cash";
  EXPECT_EQ(rows[1].RewardPackId, 1);
  EXPECT_EQ(rows[2].Level, 6);
  EXPECT_EQ(rows[2].XP, 900);

  // A perfectly good data row in first place is lost, so a table text must begin with a header
  // line.
  EXPECT_TRUE(ItemCollection::ParseXPLevels("1,0,0,0,0").empty()) << "the first line is always the header";
  // The second data row has five cells where six are needed, and 1.5 is not a whole number. The
  // last row counts although no line break follows it.
  auto upgrades = ItemCollection::ParseItemUpgradeData("h\n1,2,3,4,5,6\n1,3,3,4,5\n1.5,3,3,4,5,6\n2,10,1,2,3,4");
  ASSERT_EQ(upgrades.size(), 2u);
  EXPECT_EQ(upgrades[0].Rarity, 1);
  EXPECT_EQ(upgrades[0].Level, 2);
  EXPECT_EQ(upgrades[0].Quantity, 3);
  EXPECT_EQ(upgrades[0].Cost, 4);
  EXPECT_EQ(upgrades[0].XP, 5);
  EXPECT_EQ(upgrades[0].StatsIncrease, 6);
  EXPECT_EQ(upgrades[1].Level, 10);
}

TEST_F(ItemCollectionTest, AMissingTableTextKeepsTheTableAsItWas) {
  catalogue->xpLevelsCSV.reset();
  // A recognisable row that must survive the call, since without a text there is nothing to
  // replace it with.
  catalogue->XPLevels = {{7, 1, 2, 3, 0}};
  catalogue->PopulateXPLevels();
  ASSERT_EQ(catalogue->XPLevels.size(), 1u);
  EXPECT_EQ(catalogue->XPLevels[0].Level, 7);
  // Once a text is present the new rows replace the old ones: one row afterwards, not two.
  catalogue->xpLevelsCSV = "Level,XP,RewardCoins,RewardCash,RewardPackId\n2,100,50,5,1\n";
  catalogue->PopulateXPLevels();
  ASSERT_EQ(catalogue->XPLevels.size(), 1u);
  EXPECT_EQ(catalogue->XPLevels[0].RewardCoins, 50);
}

TEST_F(ItemCollectionTest, PurchaseCurrencyByRarityAndKind) {
  // At each rarity the player and item currencies differ, so reading the wrong group of fields
  // always changes the answer.
  ItemPurchaseSettings s;
  s.RookiePlayerCurrency = ItemPurchaseSettings::PurchaseCurrency::coins;
  s.ProPlayerCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  s.ElitePlayerCurrency = ItemPurchaseSettings::PurchaseCurrency::cash;
  s.RookieItemCurrency = ItemPurchaseSettings::PurchaseCurrency::advert;
  s.ProItemCurrency = ItemPurchaseSettings::PurchaseCurrency::cash;
  s.EliteItemCurrency = ItemPurchaseSettings::PurchaseCurrency::coins;
  using C = ItemPurchaseSettings::PurchaseCurrency;
  EXPECT_EQ(s.GetPurchaseCurrency(2, true), C::advert);
  EXPECT_EQ(s.GetPurchaseCurrency(3, true), C::cash);
  EXPECT_EQ(s.GetPurchaseCurrency(2, false), C::cash);
  // Only 2 and 3 select the pro and elite fields. Every other number tried, 1 included, takes the
  // rookie fields, so a bad rarity still yields a currency.
  for (int odd : {0, 1, 7, -3}) {
    EXPECT_EQ(s.GetPurchaseCurrency(odd, true), C::coins) << odd;
    EXPECT_EQ(s.GetPurchaseCurrency(odd, false), C::advert) << odd;
  }
  auto player = MakePlayer(1, 3, 1, 1, 1, 1);
  Jersey jersey;
  jersey.Rarity = 3;
  EXPECT_EQ(s.GetPurchaseCurrency(*player), C::cash) << "a player takes the player fields";
  EXPECT_EQ(s.GetPurchaseCurrency(jersey), C::coins);
}

TEST_F(ItemCollectionTest, CatalogueRatingRoundsHalfToEvenAndHeightsReadFeetAndInches) {
  struct Case {
    int s, j, h, sh, rating;
  };
  // The rating is the mean of four stats, and an exact half goes to the even neighbour: 322 / 4 =
  // 80.5 gives 80, while 182 / 4 = 45.5 gives 46. Away from a half it rounds as usual: 323 / 4 =
  // 80.75 gives 81.
  for (Case c : {Case{80, 81, 80, 81, 80}, Case{80, 81, 81, 81, 81}, Case{45, 46, 45, 46, 46}, Case{42, 43, 44, 44, 43},
                 Case{40, 40, 40, 40, 40}, Case{0, 0, 0, 2, 0}, Case{0, 0, 1, 1, 0}, Case{0, 1, 1, 1, 1}}) {
    EXPECT_EQ(MakePlayer(1, 1, c.s, c.j, c.h, c.sh)->GetAverageStats(), c.rating)
        << c.s << " " << c.j << " " << c.h << " " << c.sh;
  }
  struct Height {
    const char* text;
    int inches;
    const char* shown;
  };
  // The part after the dot is a whole number of inches, not a decimal fraction: 6.10 is 6 * 12 +
  // 10 = 82, and 6.4 is 76. Text without a number counts as zero.
  for (Height h : {Height{"6.4", 76, "6ft 4\""}, Height{"7", 84, "7ft 0\""}, Height{"5", 60, "5ft 0\""},
                   Height{"6.10", 82, "6ft 10\""}, Height{"", 0, "0ft 0\""}, Height{"tall", 0, "0ft 0\""}}) {
    Player p;
    p.Height = h.text;
    EXPECT_EQ(p.GetHeightInches(), h.inches) << h.text;
    EXPECT_EQ(p.GetHeight(), h.shown) << h.text;
  }
}

TEST_F(ItemCollectionTest, SwapRewardTypeMapsStoreKindsToItemKinds) {
  using B = ItemCollection::BundleItemType;
  struct Case {
    B from;
    ItemType to;
  };
  // Both cash kinds become Gems. Helmet, Level, Tournament, SeasonPass and Team have no item kind
  // of their own and fall back to Coins, so a Coins result does not prove that the store entry was
  // coins.
  for (Case c : {Case{B::Cash, ItemType::Gems}, Case{B::DoubleCash, ItemType::Gems}, Case{B::Coins, ItemType::Coins},
                 Case{B::Player, ItemType::Player}, Case{B::Helmet, ItemType::Coins}, Case{B::Jersey, ItemType::Jersey},
                 Case{B::Pants, ItemType::Pants}, Case{B::Boots, ItemType::Boots}, Case{B::Level, ItemType::Coins},
                 Case{B::Tournament, ItemType::Coins}, Case{B::Emblem, ItemType::Emblem},
                 Case{B::Chest, ItemType::Chest}, Case{B::TeamBall, ItemType::Basketball},
                 Case{B::SeasonPass, ItemType::Coins}, Case{B::Team, ItemType::Coins}}) {
    EXPECT_EQ(ItemCollection::SwapRewardType(c.from), c.to) << static_cast<int>(c.from);
  }
}

TEST_F(ItemCollectionTest, CurrentChampionshipFollowsTheProfile) {
  MainGameDataHolder* holder = Holder();
  auto second = std::make_shared<ChampionshipMode::Championship>();
  second->Id = 77;
  catalogue->Championships.push_back(second);
  EXPECT_EQ(catalogue->GetCurrentChampionship(), nullptr);
  holder->ProfileData->userChampionship = std::make_unique<UserChampionship>();
  holder->ProfileData->userChampionship->ChampionshipId = 77;
  EXPECT_EQ(catalogue->GetCurrentChampionship(), second);
  EXPECT_EQ(catalogue->_currentChampionship, second) << "cached";
  // The cache still points at the second championship here, so the profile has to be consulted
  // before the cached record is returned.
  holder->ProfileData->userChampionship.reset();
  EXPECT_EQ(catalogue->GetCurrentChampionship(), nullptr) << "no running championship, whatever the cache holds";
  holder->ProfileData->userChampionship = std::make_unique<UserChampionship>();
  // An id the catalogue does not know. The record cached for 77 must not answer for it, so the
  // cache is valid only while the ids agree.
  holder->ProfileData->userChampionship->ChampionshipId = 5000;
  EXPECT_EQ(catalogue->GetCurrentChampionship(), nullptr);
}

TEST_F(ItemCollectionTest, EffectTemplatesByObjectNameKeepTheFirstOfOneName) {
  Log::SetEchoToStderr(false);
  auto idle = std::make_shared<Template>("Gold_Idle", nullptr);
  auto again = std::make_shared<Template>("Gold_Idle", nullptr);
  auto trail = std::make_shared<Template>("Gold_Trail", nullptr);
  catalogue->particleEffectCollection = {idle, again, trail};
  // Emptied first so that only the three templates above can answer. Two of them share a name, and
  // the lookup must return the very first object, not an equal one.
  catalogue->BasketballParticleEffects.clear();
  catalogue->PopulateParticleEffectDictionary();
  EXPECT_EQ(catalogue->GetEffectTemplate("Gold_Idle"), idle);
  EXPECT_EQ(catalogue->GetEffectTemplate("Gold_Trail"), trail);
  EXPECT_EQ(catalogue->GetEffectTemplate("Gold_Score"), nullptr);
}

// Plays the server for the catalogue's leaderboard cache. Both subscriptions note the asset type
// of each request, and tests raise the replies themselves. The handlers hold a pointer to this
// fixture while the events outlive it, so TearDown disconnects them before the base class cleans
// up.
class LeaderboardCache : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    Step();  // Start: the file path and the data manager's replies
    requests = DataManager::OnRequestAssets.Subscribe([this](int type) { requested.push_back(type); });
    timeRequests = DataManager::OnGetAssetUpdateTime.Subscribe([this](int type) { timeAsked.push_back(type); });
  }
  void TearDown() override {
    requests.Disconnect();
    timeRequests.Disconnect();
    CatalogueTest::TearDown();
  }
  static AssetUpdateTime At(const char* when, ServerAssetType type = ServerAssetType::LeaderboardRewards) {
    return AssetUpdateTime{type, when};
  }
  ScopedConnection requests, timeRequests;
  std::vector<int> requested, timeAsked;
};

TEST_F(LeaderboardCache, RewardsReceivedAreSavedAndLoadBackAfterTheProfileArrives) {
  EXPECT_EQ(catalogue->leaderboardRewardsFilePath, (dataDir / "LeaderboardRewards.csv").string());
  std::vector<LeaderboardReward> rewards{{1, 0, 1, 1, 5000, 100}, {2, 0, 2, 10, 2000, -5}};
  DataManager::OnLeaderboardRewardsReceived.Raise(rewards);
  auto text = MainGameDataHolder::LoadLocalFromJSON_String(catalogue->leaderboardRewardsFilePath);
  ASSERT_TRUE(text);
  // The update time comes first, then one comma-separated entry per reward with six numbers joined
  // by colons; the fourth is the end rank and the last the cash, which may be negative. No update
  // time has been received yet, so the earliest possible date is written.
  EXPECT_EQ(*text, "01/01/0001 00:00:00,1:0:1:1:5000:100,2:0:2:10:2000:-5");

  // Emptied so that the two rewards can only come back from the file, which is read when the
  // profile arrives.
  catalogue->LeaderboardRewards.clear();
  DataManager::OnProfileReceived.Raise("");
  ASSERT_EQ(catalogue->LeaderboardRewards.size(), 2u);
  EXPECT_EQ(catalogue->LeaderboardRewards[1].EndRank, 10);
  EXPECT_EQ(catalogue->LeaderboardRewards[1].Cash, -5);
  EXPECT_EQ(timeAsked, std::vector<int>{1}) << "then the server is asked when the rewards last changed";
}

TEST_F(LeaderboardCache, AnEmptyListIsTheTimeAloneAndABrokenFileChangesNothing) {
  DataManager::OnLeaderboardRewardsReceived.Raise({});
  EXPECT_EQ(*MainGameDataHolder::LoadLocalFromJSON_String(catalogue->leaderboardRewardsFilePath),
            "01/01/0001 00:00:00");
  // A marker row that shows whether loading touched the list. A file holding just the time is
  // valid and empties it.
  catalogue->LeaderboardRewards = {{9, 9, 9, 9, 9, 9}};
  catalogue->LoadLeaderboardRewards();
  EXPECT_TRUE(catalogue->LeaderboardRewards.empty());

  Log::SetEchoToStderr(false);
  catalogue->LeaderboardRewards = {{9, 9, 9, 9, 9, 9}};
  // Too few numbers, too many, a non-number, and an empty entry after the last comma. A refused
  // file is refused whole: even the well-formed entry in the last text is not taken over.
  for (const char* broken : {"t,1:2:3:4:5", "t,1:2:3:4:5:6:7", "t,1:2:x:4:5:6", "t,1:2:3:4:5:6,"}) {
    ASSERT_TRUE(AtomicFile::Write(catalogue->leaderboardRewardsFilePath, broken));
    catalogue->LoadLeaderboardRewards();
    ASSERT_EQ(catalogue->LeaderboardRewards.size(), 1u) << broken;
    EXPECT_EQ(catalogue->LeaderboardRewards[0].Id, 9) << broken;
  }
}

TEST_F(LeaderboardCache, OnlyANewerParsableRewardsTimeAsksForTheRewards) {
  DataManager::OnAssetUpdateTimeReceived.Raise(At("not a time"));
  // Carries the same time as the rewards reply below. If another asset's time were remembered for
  // the rewards, that reply would no longer count as newer and nothing would be requested.
  DataManager::OnAssetUpdateTimeReceived.Raise(At("03/01/2026 10:00:00", static_cast<ServerAssetType>(2)));
  EXPECT_TRUE(requested.empty());
  DataManager::OnAssetUpdateTimeReceived.Raise(At("03/01/2026 10:00:00"));
  EXPECT_EQ(requested, std::vector<int>{1}) << "the first reply of a run always asks";
  DataManager::OnAssetUpdateTimeReceived.Raise(At("03/01/2026 10:00:00"));
  DataManager::OnAssetUpdateTimeReceived.Raise(At("02/01/2026 10:00:00"));
  EXPECT_EQ(requested.size(), 1u) << "not newer";
  // The other date notation is understood too. Its clock time is earlier but its day is later, so
  // the comparison must use the full date.
  DataManager::OnAssetUpdateTimeReceived.Raise(At("2026-03-02T08:00:00"));
  EXPECT_EQ(requested.size(), 2u);
}

TEST_F(LeaderboardCache, ADestroyedCatalogueNoLongerHearsTheDataManager) {
  // The data manager's events outlive the catalogue, so its subscriptions have to end with it;
  // otherwise this reply would reach a destroyed object and trigger a request.
  Destroy(&catalogue->gameObject());
  Step();
  DataManager::OnAssetUpdateTimeReceived.Raise(At("03/01/2026 10:00:00"));
  EXPECT_TRUE(requested.empty());
}

}  // namespace
}  // namespace slamvik::testing
