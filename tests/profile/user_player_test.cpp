/*
 * Checks how an owned player's stats, rating and upgrade price follow from the catalogue and the
 * training level. The catalogue stores stats at level 10, and the upgrade rows of a player's
 * rarity are taken off for each level below it. CreateInstance, Init and Initialize lead to the
 * same numbers, and CalcuteRating must agree with the rating of an instance. Unknown ids and
 * refused upgrades must leave a record as it was.
 */
#include "src/profile/user_player.h"

#include <gtest/gtest.h>

#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {
namespace {

// A catalogue of exact numbers: common players train by 2 a level, rare ones by 3, and epic
// (rarity 3) players have no upgrade rows at all.
class OwnedPlayer : public CatalogueTest {
 protected:
  // The base set-up runs first, as it provides the catalogue whose players and rows are replaced
  // here. MakePlayer takes the id, the rarity and four stats, Speed first and Shooting last.
  void SetUp() override {
    CatalogueTest::SetUp();
    catalogue->Players = {MakePlayer(1, 1, 60, 60, 60, 60), MakePlayer(2, 2, 80, 81, 82, 83),
                          MakePlayer(3, 3, 70, 71, 72, 73), MakePlayer(4, 1, 60, 61, 62, 62)};
    catalogue->ItemUpradeDatas = UpgradeRows(1, 2);
    auto rare = UpgradeRows(2, 3);
    catalogue->ItemUpradeDatas.insert(catalogue->ItemUpradeDatas.end(), rare.begin(), rare.end());
  }
};

TEST_F(OwnedPlayer, StatsComeDownFromLevelTenByTheIncreasesAbove) {
  // The cards needed are 2 * level + 2: 4 at level 1 and 20 at level 9. Level 10 has no next level
  // and needs 0.
  struct Case {
    int level, speed, upgradeQuantity;
  };
  // The worked example: 60 at level 10, 2 a level: 42 at 1, 44 at 2.
  for (Case c : {Case{1, 42, 4}, Case{2, 44, 6}, Case{9, 58, 20}, Case{10, 60, 0}}) {
    auto owned = UserPlayer::CreateInstance(catalogue->GetPlayer(1), 3, c.level);
    EXPECT_EQ(owned->Player, 1);
    EXPECT_EQ(owned->TrainingLevel, c.level);
    EXPECT_EQ(owned->Quantity, 3);
    EXPECT_EQ(owned->Speed, c.speed) << "level " << c.level;
    EXPECT_EQ(owned->Shooting, c.speed) << "level " << c.level;
    EXPECT_EQ(owned->UpgradeQuantity, c.upgradeQuantity) << "cards for level " << c.level + 1;
  }
}

TEST_F(OwnedPlayer, RatingsAtTrainingLevelsOneAndTenRoundUp) {
  // Player 3 has no upgrade rows, so its mean of 71.5 gives 72 at both levels.
  struct Case {
    int id, level, rating;
  };
  // Player 2: 80..83 at level 10 (mean 81.5), 27 less each at level 1 (54.5).
  // Player 4: 60, 61, 62, 62 (61.25) at 10; 18 less each at 1 (43.25).
  for (Case c : {Case{1, 1, 42}, Case{1, 10, 60}, Case{2, 1, 55}, Case{2, 10, 82}, Case{4, 1, 44}, Case{4, 10, 62},
                 Case{3, 1, 72}, Case{3, 10, 72}}) {
    EXPECT_EQ(UserPlayer::CalcuteRating(c.id, c.level), c.rating) << "player " << c.id << " level " << c.level;
    auto owned = UserPlayer::CreateInstance(catalogue->GetPlayer(c.id), 1, c.level);
    EXPECT_EQ(owned->GetAverageStats(), c.rating) << "player " << c.id << " level " << c.level;
  }
  EXPECT_EQ(catalogue->GetPlayer(4)->GetAverageStats(), 61) << "the catalogue's own rating rounds to nearest";
  // Replaces the catalogue entry at the same position. Level 10 has nothing to take off, so both
  // ratings start from 43.25 and differ just in rounding.
  catalogue->Players[0] = MakePlayer(1, 1, 42, 43, 44, 44);
  EXPECT_EQ(UserPlayer::CalcuteRating(1, 10), 44) << "43.25 rounds up for an owned player";
  EXPECT_EQ(catalogue->Players[0]->GetAverageStats(), 43) << "and to nearest for the catalogue";
}

TEST_F(OwnedPlayer, ARarityWithoutRowsKeepsTheCatalogueStats) {
  auto owned = UserPlayer::CreateInstance(catalogue->GetPlayer(3), 1, 1);
  EXPECT_EQ(owned->Speed, 70);
  EXPECT_EQ(owned->Shooting, 73);
  EXPECT_EQ(owned->UpgradeQuantity, 0);
}

TEST_F(OwnedPlayer, UnknownPlayersAnswerNothingOrZero) {
  EXPECT_EQ(UserPlayer::CalcuteRating(999, 5), 0);
  UserPlayer record;
  record.Player = 999;
  record.Speed = 12;
  EXPECT_FALSE(record.Init(999, 4, 2));
  EXPECT_EQ(record.Quantity, 0) << "a failed init changes nothing";
  // Initialize takes the level and finds the player by the id already in the record, here still
  // 999.
  record.Initialize(3);
  EXPECT_EQ(record.Speed, 12) << "an unknown id leaves the stats as they are";
  EXPECT_EQ(record.GetAverageStats(), 0);

  UserPlayer byId;
  byId.Player = 1;
  byId.Initialize(2);
  EXPECT_EQ(byId.player, catalogue->GetPlayer(1));
  // 60 less 8 levels of 2 is 44.
  EXPECT_EQ(byId.Speed, 44);
  // Init can turn a record into another player. Its arguments are id, quantity and level, and at
  // level 10 the stats are the catalogue's own.
  EXPECT_TRUE(byId.Init(2, 5, 10));
  EXPECT_EQ(byId.Speed, 80);
}

TEST_F(OwnedPlayer, AnUpgradeTheHolderRefusesChangesNothing) {
  // 50 cards are well over the 8 that level 3 asks for, so a lack of cards is not what stops the
  // upgrade.
  auto owned = UserPlayer::CreateInstance(catalogue->GetPlayer(1), 50, 3);
  EXPECT_FALSE(owned->Upgrade()) << "no holder";
  Holder();
  EXPECT_FALSE(owned->Upgrade());
  EXPECT_FALSE(owned->ForceUpgrade());
  EXPECT_EQ(owned->TrainingLevel, 3);
  EXPECT_EQ(owned->Speed, 46);
  EXPECT_EQ(owned->UpgradeQuantity, 8);
}

}  // namespace
}  // namespace slamvik::testing
