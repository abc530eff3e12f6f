/*
 * Checks the shipped catalogue as data and the validation that guards it. The shipped folder must
 * load without an error and hold enough players, gear, courts and levels, with a ratings table
 * that agrees with the rating formula. A deliberately broken folder is then loaded, and each of
 * its faults must be reported with the file and record it belongs to. Loading fills both the
 * catalogue's records and its list of errors, so the tests call LoadCatalogue first and read the
 * results afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "src/match/match_scenes.h"
#include "src/online/matchmaking_manager.h"
#include "src/profile/catalogue_look_ranges.h"
#include "src/profile/user_player.h"
#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {
namespace {

class CatalogueValidation : public CatalogueTest {
 protected:
  // The error lines that contain every fragment.
  static bool Reported(const std::vector<std::string>& errors, const std::vector<std::string>& fragments) {
    // All the fragments must occur in one and the same line; finding them spread over two messages
    // does not count. The search is by plain substring, so a fragment also matches inside a longer
    // number or name.
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return std::all_of(fragments.begin(), fragments.end(),
                         [&](const std::string& f) { return e.find(f) != std::string::npos; });
    });
  }
};

TEST_F(CatalogueValidation, TheShippedCatalogueIsSound) {
  ASSERT_TRUE(catalogue->LoadCatalogue(ItemCollection::DefaultFolder));
  // Each error becomes a failure of its own, so one run lists all the faults in the shipped data.
  for (const auto& e : catalogue->catalogueErrors()) ADD_FAILURE() << e;
}

// The balls' effect templates are loaded with the catalogue under the keys their callers form
// (the effect name and "_Idle", "_Trail", ...); each builds a particle system.
TEST_F(CatalogueValidation, TheShippedBallEffectsAreLoadedUnderTheirKeys) {
  ASSERT_TRUE(catalogue->LoadCatalogue(ItemCollection::DefaultFolder));
  // Equal counts show that no effect named in the collection was lost while loading, beyond the
  // four keys tried below.
  EXPECT_EQ(catalogue->BasketballParticleEffects.size(), catalogue->particleEffectCollection.size());
  for (const char* key : {"Flame_Idle", "Flame_Trail", "Gold_Idle", "Gold_Trail"}) {
    auto effect = catalogue->GetEffectTemplate(key);
    ASSERT_TRUE(effect) << key;
    GameObject* built = Instantiate(*effect);
    ASSERT_TRUE(built) << key;
    EXPECT_TRUE(built->GetComponent<ParticleSystem>()) << key;
  }
  EXPECT_FALSE(catalogue->GetEffectTemplate("Classic_Idle")) << "a plain ball has none";
}

TEST_F(CatalogueValidation, TheShippedCatalogueHoldsAGamesWorth) {
  EXPECT_GE(catalogue->Players.size(), 24u);
  // Sets ignore how often a value occurs. Comparing them for equality fails both when a rarity or
  // body type has no player and when a player has one outside the list.
  std::set<int> rarities, bodies;
  for (const auto& p : catalogue->Players) {
    rarities.insert(p->Rarity);
    bodies.insert(static_cast<int>(p->BodyType_));
  }
  EXPECT_EQ(rarities, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(bodies, (std::set<int>{0, 1, 2, 3})) << "Male_Normal, Male_OldSchool, Male_Large, Female_Normal";
  auto countNonKit = [](const auto& items) {
    // Pieces that belong to a kit are left out of the count, so kits cannot make up for too few
    // separate items.
    return std::count_if(items.begin(), items.end(), [](const auto& i) { return !i->KitItem; });
  };
  EXPECT_GE(countNonKit(catalogue->Jerseys), 12);
  EXPECT_GE(countNonKit(catalogue->Pants), 8);
  EXPECT_GE(countNonKit(catalogue->Boots), 8);
  EXPECT_GE(catalogue->Emblems.size(), 10u);
  EXPECT_GE(catalogue->AccessorySets.size(), 6u);
  EXPECT_GE(catalogue->Kits.size(), 4u);
  EXPECT_GE(catalogue->Basketballs.size(), 4u);
  // Row 49 is read next, so a shorter table has to stop the test here. Rows count from 0, which
  // puts level 50 at index 49.
  ASSERT_GE(catalogue->XPLevels.size(), 50u);
  EXPECT_EQ(catalogue->XPLevels[49].Level, 50);

  ASSERT_GE(catalogue->Levels.size(), 6u);
  // This is a copy of the list, so sorting it by Index leaves the catalogue's own order alone.
  auto courts = catalogue->Levels;
  std::sort(courts.begin(), courts.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
  EXPECT_EQ(courts.front()->ShortCode, "Harbourside") << "the first court";
  // Each court is compared with the one before it, starting from the second. Fee, prize and unlock
  // level must all rise strictly, so two courts with equal values fail.
  for (size_t k = 1; k < courts.size(); ++k) {
    EXPECT_GT(courts[k]->EntryFee, courts[k - 1]->EntryFee) << courts[k]->ShortCode;
    EXPECT_GT(courts[k]->Prize, courts[k - 1]->Prize) << courts[k]->ShortCode;
    EXPECT_GT(courts[k]->UnlockLevel, courts[k - 1]->UnlockLevel) << courts[k]->ShortCode;
  }
  // A court's ShortCode doubles as the name of its scene, so it has to be both a known court scene
  // and a registered one.
  for (const auto& court : courts) {
    EXPECT_TRUE(IsCourtScene(court->ShortCode)) << court->ShortCode;
    EXPECT_TRUE(SceneManager::IsRegistered(court->ShortCode)) << court->ShortCode;
  }
}

TEST_F(CatalogueValidation, ThePlayerRatingsTableCoversEveryPlayerAtEveryLevel) {
  auto* search = GameObject::Create("Search")->AddComponent<MatchmakingManager>();
  const auto& rows = search->playerRatings();
  // Ten training levels per player: 24 players need 240 rows.
  EXPECT_EQ(rows.size(), catalogue->Players.size() * 10);
  // Each stored rating is worked out again from the catalogue, so a change to a player's stats,
  // the upgrades or the formula also calls for a new table.
  for (const auto& row : rows)
    EXPECT_EQ(row.Rating, UserPlayer::CalcuteRating(row.PlayerId, row.TrainingLevel))
        << "player " << row.PlayerId << " level " << row.TrainingLevel;
}

TEST_F(CatalogueValidation, ABrokenCatalogueNamesEachFileAndRecord) {
  // The errors are expected here, so they are kept out of the test's output.
  Log::SetEchoToStderr(false);
  RegisterGameScene();  // a court may not take the match scene's name
  EXPECT_FALSE(catalogue->LoadCatalogue("BrokenCatalogue"));
  const auto& errors = catalogue->catalogueErrors();
  // Each row lists the fragments one message must carry: the first says where the fault is, the
  // second what it is. Records that cannot be read are named by their place in the file, as with
  // "player #4", the others by id and code. For a range such as [800, 400) the lower bound is
  // included and the upper one is not, so it holds no value.
  const std::vector<std::vector<std::string>> expected{
      {"BrokenCatalogue/Players.json, player #4 (Id 3)", "'Speed' has the wrong type"},
      {"BrokenCatalogue/Players.json, player #5", "has no Id"},
      {"Players.json, player 1 \"Twin\"", "repeats the id"},
      {"Players.json, player 2 \"Stray\"", "Height \"tall\""},
      {"Players.json, player 2 \"Stray\"", "Face 9 is outside 1..6"},
      {"Players.json, player 2 \"Stray\"", "SkinTone 255"},
      {"Players.json, player 2 \"Stray\"", "names jersey 99, which does not exist"},
      {"Players.json, player 2 \"Stray\"", "training level 1 fall below 0"},
      {"Jerseys.json, jersey 1 \"J1\"", "ColorBase 255 is not a colour number"},
      {"Jerseys.json", "needs at least one rarity-1 starter jersey"},
      {"Basketballs.json", "missing"},
      {"Boots.json, boots 1 \"Zephyr_2\"", "ShortCode must be Brand_Base (\"Zephyr_1\")"},
      {"Emblems.json", "needs the emblem \"slamvik2\""},
      {"Kits.json, kit 1 \"OddKit\"", "jersey 1, which is not an item of this kit"},
      {"Courts.json, court 1 \"Gamescene\"", "names no court scene"},
      {"Courts.json, court 1 \"Gamescene\"", "rewards pack 9, which does not exist"},
      {"Courts.json, court 2 \"Yard\"", "netType 7"},
      {"Packs.json, pack 1", "UnlockMinutes must be above 0"},
      {"Packs.json", "needs pack 3"},
      {"XPLevels.csv line 4", "not 5 whole numbers"},
      {"XPLevels.csv, level 2", "rewards pack 7, which does not exist"},
      {"ItemUpgrades.csv", "needs a row for rarity 1 level 7"},
      {"PlayerRatings.csv, player 1 level 1", "rating 99 should be"},
      {"PlayerRatings.csv, player 42 level 1", "names a player that does not exist"},
      {"PlayerRatings.csv line 3, column 3", "\"4x\" is not a whole number"},
      {"Catalogue.json", "MiniGameRewardBundles names bundle 42"},
      {"Catalogue.json", "basketball effect \"UI/Effects/Basketballs/Nowhere\" cannot be loaded"},
      {"BodyTypeSettings.json, body type 1 \"Male_Tall\"", "ShortCode is not a body type"},
      {"BodyTypeSettings.json, body type 2 \"Male_OldSchool\"", "JerseyShortcode must name a sprite without \"_\""},
      {"BodyTypeSettings.json, body type 2 \"Male_OldSchool\"", "Head scales must not be 0"},
      {"BodyTypeSettings.json", "needs the body type \"Male_Normal\""},
      {"MiniGameRewardSettings.json: Free TierRarityChance", "needs a row per tier (4), has 3"},
      {"MiniGameRewardSettings.json: Free MinMaxCoins tier 2", "[800, 400) is not a range"},
      {"MiniGameRewardSettings.json: Free MinMaxGems tier 3", "needs [lower, upper]"},
      {"MiniGameRewardSettings.json: Free TypeChances", "needs 12 weights, has 11"},
      {"MiniGameRewardSettings.json: Free TypeChancesItemOwned", "type 1 stands in for an item"},
      {"MiniGameRewardSettings.json: Golden TierRarityChance tier 1", "a weight is negative"},
      {"MiniGameRewardSettings.json: Golden TierRarityChance tier 2", "no weight is above 0"},
      {"MiniGameRewardSettings.json: Golden TypeChancesItemOwned", "no weight is above 0"},
  };
  for (const auto& fragments : expected) EXPECT_TRUE(Reported(errors, fragments)) << fragments.front();
  EXPECT_FALSE(Reported(errors, {"Pants.json"})) << "the sound file gives no error";
  // The expected fragment "player 1 level 1" would also match a message about level 10. As this
  // check finds no such message, the reported fault must belong to level 1.
  EXPECT_FALSE(Reported(errors, {"PlayerRatings.csv, player 1 level 10"})) << "a correct row";
  // Players #4 and #5 cannot be read and are dropped. The one with a repeated id and the one with
  // bad values are reported but kept, which leaves three.
  EXPECT_EQ(catalogue->Players.size(), 3u) << "unreadable records are left out, the rest kept";
  EXPECT_EQ(catalogue->GetLevelByShortCode("Yard")->Name, "Yard");
  // The file gives this table three rows, as the error above says, so four rows here can only be
  // the defaults.
  EXPECT_EQ(catalogue->freeRewardSettings.TierRarityChance.size(), 4u) << "a faulty table keeps its defaults";
  EXPECT_EQ(catalogue->goldenRewardSettings.MinMaxCoins[3], (std::vector<int>{0, 0}));
}

TEST_F(CatalogueValidation, ColourNumbersNeedSixHexDigits) {
  // The lowest and highest six-digit values mark the ends of the accepted range. The number 1 is
  // accepted as well, although it lies far below it.
  for (int ok : {1, 0x100000, 0xFFFFFF, 0xC8102E}) EXPECT_TRUE(LookRanges::IsColourNumber(ok)) << ok;
  // 0x0FFFFF and 0x1000000 lie one step outside either end, and 2 shows that 1 is a single
  // exception and not the start of a range of small numbers.
  for (int bad : {0, 2, 0xFF, 0x0FFFFF, 0x1000000, -1}) EXPECT_FALSE(LookRanges::IsColourNumber(bad)) << bad;
}

}  // namespace
}  // namespace slamvik::testing
