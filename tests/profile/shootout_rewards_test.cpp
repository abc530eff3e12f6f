// The shoot-out's side of the profile: the shot counters, redrawing a reward entry, adjusting
// and choosing the reward sets, and reading the stored sets back.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/storage/preference_store.h"
#include "src/profile/mini_game_reward_settings.h"
#include "src/shell/utility_player_prefs.h"
#include "tests/profile/pack_catalogue_fixture.h"

namespace slamvik::testing {
namespace {

constexpr int Jersey = static_cast<int>(ItemType::Jersey);
constexpr int Player = static_cast<int>(ItemType::Player);
constexpr int Coins = static_cast<int>(ItemType::Coins);
constexpr int Gems = static_cast<int>(ItemType::Gems);
constexpr int Chest = static_cast<int>(ItemType::Chest);

// Adds a fixed random seed and a count of shoot-out updates to the pack fixture, so draws repeat
// from run to run and tests can check how often listeners are told. The base SetUp has to come
// first, as the current holder is used right after it.
class ShootoutRewardsTest : public PackTest {
 protected:
  void SetUp() override {
    PackTest::SetUp();
    Random::InitState(7);
    updates = MainGameDataHolder::Current()->OnLuckyShootoutUpdated.Subscribe([this] { ++updated; });
  }

  UserProfile& Profile() { return *holder->ProfileData->userProfile; }

  // Only the one type can be drawn; the item-owned draw gives that type too when it is cash,
  // coins or a pack, else `ownedType`.
  static MiniGameRewardSettings Only(int type, int ownedType = Gems) {
    // Gems, coins and packs are not items a user can own already, so their second draw must give
    // the same type as the first.
    if (type == Gems || type == Coins || type == Chest) ownedType = type;
    MiniGameRewardSettings s;
    // A weight of 1 among zeros leaves the draw a single outcome, which makes the tests
    // independent of the random numbers here.
    s.TypeChances.assign(MiniGameRewardSettings::TypeCount, 0);
    s.TypeChances[static_cast<size_t>(type)] = 1;
    s.TypeChancesItemOwned.assign(MiniGameRewardSettings::TypeCount, 0);
    s.TypeChancesItemOwned[static_cast<size_t>(ownedType)] = 1;
    // Rows are tiers and columns are rarities 1 to 3, so tiers 0 and 1 draw rarity 1, tier 2 draws
    // rarity 2 and tier 3 draws rarity 3. In the ranges below the upper end is excluded: {100,
    // 101} can only give 100.
    s.TierRarityChance = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    s.MinMaxCoins = {{100, 101}, {0, 0}, {7, 8}, {900, 901}};
    s.MinMaxGems = {{3, 4}, {5, 6}, {7, 8}, {40, 41}};
    return s;
  }
  static std::shared_ptr<Bundle> MakeBundle(int id, std::string description, std::vector<BundleItem> items) {
    auto b = std::make_shared<Bundle>();
    b->Id = id;
    b->Description = std::move(description);
    b->Items = std::move(items);
    return b;
  }

  ScopedConnection updates;
  int updated = 0;
};

TEST_F(ShootoutRewardsTest, ShotsAreTakenOnlyWhenLeftAndTheDailyShotTopsUpToOne) {
  Profile().freeShotsAvailable = 2;
  Profile().goldenShotsAvailable = 0;
  // A refused golden shot must not fall back to a free one, so both counters are checked after it.
  EXPECT_FALSE(holder->UseMiniGameShot(true));
  EXPECT_EQ(Profile().freeShotsAvailable, 2);
  EXPECT_EQ(Profile().goldenShotsAvailable, 0);
  EXPECT_TRUE(holder->UseMiniGameShot(false));
  EXPECT_EQ(Profile().freeShotsAvailable, 1);
  EXPECT_NE(ReadBack("/UserProfile.json").find("\"freeShotsAvailable\":1"), std::string::npos) << "saved at once";

  // The daily shot raises the counter to at least 1 and does not add to it: 0 becomes 1, while 3
  // stays 3.
  struct Case {
    int before, after;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}};
  for (const Case& c : cases) {
    Profile().freeShotsAvailable = c.before;
    // With the remembered day removed, the date found after the call can only come from that call.
    Preferences::DeleteKey(
        Utility_PlayerPrefs::GetMD5EncryptedKey(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT));
    int before = updated;
    holder->ResetFreeShot();
    EXPECT_EQ(Profile().freeShotsAvailable, c.after) << c.before;
    EXPECT_EQ(updated, before + 1);
    EXPECT_EQ(Utility_PlayerPrefs::loadStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_LAST_FREE_SHOT),
              Culture::FormatDateTime(Clock::Now(), "D"));
  }

  int before = updated;
  holder->GoldenShotPurchased();
  // The refused shot left the golden counter at 0, so the 4 here is what one purchase brings.
  EXPECT_EQ(Profile().goldenShotsAvailable, 4);
  EXPECT_EQ(updated, before + 1);
  EXPECT_TRUE(holder->UseMiniGameShot(true));
  EXPECT_EQ(Profile().goldenShotsAvailable, 3);
}

TEST_F(ShootoutRewardsTest, ARedrawnEntryFollowsTheTiersTablesAndFallsBackWhenNothingIsLeft) {
  // The packs have rarity 1 and 3 and none has rarity 2, which the fallback case below needs. Only
  // the jerseys are then marked as mini-game items, so a draw for a player finds nobody.
  SmallCatalogue(2, {MakePack(5, 1, 3, 1), MakePack(6, 3, 3, 1)});
  for (auto& j : catalogue->Jerseys) j->Exclusivity = static_cast<int>(Item::ItemExclusivity::MiniGame);
  // An expected id of -2 means that either of the two jerseys will do, since both are unowned and
  // the draw may pick any of them.
  struct Case {
    const char* name;
    MiniGameRewardSettings settings;
    int tier;
    int type, id, quantity;
  } cases[] = {
      {"an unowned mini-game jersey", Only(Jersey), 0, Jersey, -2, 1},
      {"coins in [100, 101)", Only(Coins), 0, Coins, 0, 100},
      {"coins in the empty range [0, 0)", Only(Coins), 1, Coins, 0, 0},
      {"a pack of the tier's rarity", Only(Chest), 0, Chest, 5, 1},
      {"no pack of rarity 2: the tier's coins", Only(Chest), 2, Coins, 0, 7},
      {"a tier past the last uses the last", Only(Gems), 5, Gems, 0, 40},
      {"a negative tier uses the first", Only(Gems), -1, Gems, 0, 3},
      {"a player: none is a mini-game one, so cash", Only(Player), 0, Gems, 0, 3},
  };
  for (const Case& c : cases) {
    // The entry starts with a type, id and quantity that no case expects, so each of the three has
    // to be overwritten. For a pack at tier 2, rarity 2 finds nothing and the coins of row 2, {7,
    // 8}, give 7; tier 5 is taken as tier 3 and gives 40 gems.
    BundleItem entry(Player, 99, 5);
    c.settings.SetRandomBundleItem(entry, c.tier);
    EXPECT_EQ(entry.ItemType, c.type) << c.name;
    if (c.id == -2) {
      EXPECT_TRUE(entry.ItemId == 1 || entry.ItemId == 2) << c.name;
    } else {
      EXPECT_EQ(entry.ItemId, c.id) << c.name;
    }
    EXPECT_EQ(entry.ItemQuantity, c.quantity) << c.name;
  }

  // This has to come after the table, whose first case needs jerseys that are not owned yet.
  holder->ProfileData->unlockedJerseys = {1, 2};
  BundleItem entry(Jersey, 1, 1);
  Only(Jersey, Chest).SetRandomBundleItem(entry, 3);
  EXPECT_EQ(entry.ItemType, Chest) << "every mini-game jersey owned: the item-owned draw";
  EXPECT_EQ(entry.ItemId, 6) << "the epic pack of tier 3";
}

TEST_F(ShootoutRewardsTest, AdjustingASetRedrawsOnlyWhatTheUserCouldNotWin) {
  SmallCatalogue(12, {MakePack(5, 1, 3, 1)});
  // Only the golden settings are prepared, because the `true` passed below selects them.
  catalogue->goldenRewardSettings = Only(Coins);
  holder->AddPlayerQuantity(catalogue->GetPlayer(12), 1);
  holder->ProfileData->unlockedJerseys = {5};
  Bundle bundle;
  // An entry's position is its tier. Entry 0 is an owned jersey and gets 100 coins from row 0,
  // entry 2 is an owned player and gets 7 from row 2, and entry 3 has the id -1, which no jersey
  // has, and gets 900 from row 3. The coins at position 1 stay at 300 although their row would
  // give 0.
  bundle.Items = {{Jersey, 5, 1}, {Coins, 0, 300}, {Player, 12, 1}, {Jersey, -1, 1}, {Jersey, 6, 1}};
  Bundle& adjusted = holder->GenerateRewardSet(bundle, true);
  EXPECT_EQ(&adjusted, &bundle) << "changed in place";
  std::vector<std::pair<int, int>> got;
  for (const auto& e : bundle.Items) got.emplace_back(e.ItemType, e.ItemQuantity);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{Coins, 100}, {Coins, 300}, {Coins, 7}, {Coins, 900}, {Jersey, 1}}))
      << "entries 0, 2 and 3 redrawn at their own tiers; the coins and the unowned jersey kept";
}

TEST_F(ShootoutRewardsTest, TheNextSetsComeFromTheMarkedBundlesOnly) {
  SmallCatalogue(2, {MakePack(5, 1, 3, 1)});
  catalogue->freeRewardSettings = Only(Coins);
  catalogue->goldenRewardSettings = Only(Gems);
  // The mark only has to occur somewhere in the description: it counts after other words, and one
  // bundle can carry both marks.
  auto freeA = MakeBundle(31, "FreeShotReward", {{Coins, 0, 50}});
  auto freeB = MakeBundle(32, "more FreeShotReward", {{Coins, 0, 60}});
  auto both = MakeBundle(33, "FreeShotReward GoldenShotReward", {{Coins, 0, 70}});
  auto unmarked = MakeBundle(34, "", {{Coins, 0, 80}});

  catalogue->MiniGameRewardBundles = {freeA, freeB, unmarked};
  std::set<int> freeChosen;
  // Forty draws from two bundles make it practically certain that each comes up, and the fixed
  // seed keeps the result the same on each run.
  for (int k = 0; k < 40; ++k) {
    // The golden set is put back before each draw, so finding it afterwards shows that this draw
    // left it alone.
    catalogue->goldenMiniGameRewardSet = unmarked;
    holder->GetNextRewardSets();
    freeChosen.insert(catalogue->freeMiniGameRewardSet->Id);
    EXPECT_EQ(catalogue->goldenMiniGameRewardSet, unmarked) << "no golden mark: the previous set stays";
  }
  EXPECT_EQ(freeChosen, (std::set<int>{31, 32}));
  EXPECT_EQ(RawText("/FreeRewardSet.csv").empty(), false);
  // The stored golden text starts with bundle 34, so the set that stayed is written along with the
  // newly drawn one.
  EXPECT_EQ(ReadBack("/GoldRewardSet.csv").rfind("34|", 0), 0u) << "both sets stored";

  catalogue->MiniGameRewardBundles = {both};
  holder->GetNextRewardSets();
  EXPECT_EQ(catalogue->freeMiniGameRewardSet, both);
  EXPECT_EQ(catalogue->goldenMiniGameRewardSet, both);
}

TEST_F(ShootoutRewardsTest, StoredSetsAreReadBackOrDrawnAnew) {
  SmallCatalogue(2, {MakePack(5, 1, 3, 1)});
  catalogue->freeRewardSettings = Only(Coins);
  catalogue->goldenRewardSettings = Only(Coins);
  auto free = MakeBundle(41, "FreeShotReward", {{Coins, 0, 50}});
  auto golden = MakeBundle(42, "GoldenShotReward", {{Coins, 0, 60}});
  const std::string lastDrawn =
      Utility_PlayerPrefs::GetMD5EncryptedKey(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED);
  // The coins tell where the free set came from: 50 is the bundle's own entry and 500 is the one
  // in the stored text.
  struct Case {
    const char* name;
    std::string freeText;  // "" leaves the file out
    std::string goldenText;
    bool drawnToday;
    int freeCoins;  // the free set's first entry after the load
  } cases[] = {
      {"both stored", "41|{\"ItemType\":7,\"ItemQuantity\":500}|broken|{\"ItemType\":6,\"ItemQuantity\":2}",
       "42|{\"ItemType\":7,\"ItemQuantity\":600}", false, 500},
      {"a file missing", "41|{\"ItemType\":7,\"ItemQuantity\":500}", "", false, 50},
      // The free set was read before the golden one failed; the new draw keeps what it read.
      {"an unknown bundle", "41|{\"ItemType\":7,\"ItemQuantity\":500}", "77|{\"ItemType\":7,\"ItemQuantity\":600}",
       false, 500},
      {"no entry at all", "41", "42|{\"ItemType\":7,\"ItemQuantity\":600}", false, 50},
      {"drawn earlier today", "41|{\"ItemType\":7,\"ItemQuantity\":500}", "42|{\"ItemType\":7,\"ItemQuantity\":600}",
       true, 50},
  };
  for (const Case& c : cases) {
    // Loading a stored set changes the entries of the bundle itself, so both bundles get their own
    // entries back before each case.
    free->Items = {{Coins, 0, 50}};
    golden->Items = {{Coins, 0, 60}};
    catalogue->MiniGameRewardBundles = {free, golden};
    catalogue->freeMiniGameRewardSet = catalogue->goldenMiniGameRewardSet = nullptr;
    // A case that draws anew leaves new files behind, and these would make the next case's missing
    // file exist.
    std::filesystem::remove(PathOf("/FreeRewardSet.csv"));
    std::filesystem::remove(PathOf("/GoldRewardSet.csv"));
    if (!c.freeText.empty()) WriteEncrypted("/FreeRewardSet.csv", c.freeText);
    if (!c.goldenText.empty()) WriteEncrypted("/GoldRewardSet.csv", c.goldenText);
    Preferences::DeleteKey(lastDrawn);
    if (c.drawnToday)
      Utility_PlayerPrefs::SaveStringMD5(Utility_PlayerPrefs::MINIGAME_REWARD_SET_LAST_UPDATED,
                                         Culture::FormatDateTime(Clock::Now(), "D"));
    int before = updated;
    holder->LoadRewardSet();
    ASSERT_TRUE(catalogue->freeMiniGameRewardSet) << c.name;
    EXPECT_EQ(catalogue->freeMiniGameRewardSet->Items.front().ItemQuantity, c.freeCoins) << c.name;
    if (std::string(c.name) == "both stored") {
      EXPECT_EQ(catalogue->freeMiniGameRewardSet->Items.size(), 2u) << "the broken part is skipped";
    }
    EXPECT_EQ(catalogue->goldenMiniGameRewardSet, golden) << c.name;
    // One update is expected whenever both files exist and no draw is recorded for today, even if
    // a text is then refused, as with the unknown bundle. A missing file or a draw recorded today
    // gives none.
    EXPECT_EQ(updated, before + (c.drawnToday || c.goldenText.empty() ? 0 : 1)) << c.name;
  }
}

}  // namespace
}  // namespace slamvik::testing
