/*
 * Checks the text forms in which the profile's collections are saved, first as plain strings and
 * then through files. Most tests hand text straight to a reader, look at the result and write it
 * out again, so that reader and writer are held to the same form. The last two tests go through a
 * MainGameDataHolder instead, with files present or left out in the fixture's directory. Several
 * outputs are filled with leftover values before a read, because whether a reader replaces or
 * keeps them is part of what is tested.
 */
#include "src/profile/save_file_formats.h"

#include <gtest/gtest.h>

#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

namespace F = SaveFileFormats;
using Rule = F::IdListRule;

class SaveFileFormatsTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Log::SetEchoToStderr(false);  // the strict readers log what they skip
  }
};

TEST_F(SaveFileFormatsTest, ItemListReadersKeepWhatTheirKindKeeps) {
  struct Case {
    const char* what;
    Rule rule;
    std::optional<std::string> text;  // nothing: the file is missing
    std::vector<int> expected;
  };
  // Vectors compare in order, so the place of the added base id counts too: "0,4" keeps its
  // entries and gets 1 at the end, giving {0, 4, 1}, while "1,3" already holds 1 and keeps its
  // order.
  const Case cases[] = {
      {"accessory sets keep 0 and gain the base set", Rule::LenientWithBaseId, "0,4", {0, 4, 1}},
      {"a missing basketball file is the base ball", Rule::LenientWithBaseId, std::nullopt, {1}},
      {"the base set is not added twice", Rule::LenientWithBaseId, "1,3", {1, 3}},
      {"lenient lists skip what is not a number", Rule::LenientWithBaseId, "2,x,,3", {2, 3, 1}},
      {"jerseys lose blanks, non-numbers and 0", Rule::Jerseys, " 1, 2 ,0,x,3", {1, 2, 3}},
      {"pants leave 0 out", Rule::Pants, "0,5,7", {5, 7}},
      {"boots, emblems and kits keep 0", Rule::KeepZero, "0,5", {0, 5}},
      {"a strict list skips a bad entry and goes on", Rule::KeepZero, "4,bad,6", {4, 6}},
      {"an empty collection is an empty list", Rule::KeepZero, "", {}},
      {"an empty jersey file is an empty list", Rule::Jerseys, "", {}},
      {"a trailing separator adds nothing", Rule::Pants, "5,", {5}},
      {"a missing file is an empty list", Rule::Pants, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    // The 99 stands for an older content. No case expects it, so a reader has to replace the list
    // even when the file is missing or the text is empty.
    std::vector<int> ids{99};
    F::TextToIdList(c.text, c.rule, ids, "test");
    EXPECT_EQ(ids, c.expected) << c.what;
  }
  EXPECT_EQ(F::IdListToText({3, 0, 12}), "3,0,12");
  EXPECT_EQ(F::IdListToText({}), "");
}

TEST_F(SaveFileFormatsTest, OwnedPlayersRoundTripAndSkipShortOrRepeatedEntries) {
  std::map<int, std::shared_ptr<UserPlayer>> players;
  F::TextToUserPlayers("12_3_4_6,7_1_2_0,", players);  // the trailing "," of an older version
  // A wrong size has to end the test here: operator[] below would insert a null pointer for a
  // missing player, and the next access would go through it.
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[12]->TrainingLevel, 3);
  EXPECT_EQ(players[12]->Quantity, 4);
  EXPECT_EQ(players[12]->UpgradeQuantity, 6);
  // The map is ordered by player id, so 7 is written before 12 although it was read second, and
  // the trailing separator is not written back.
  EXPECT_EQ(F::UserPlayersToText(players), "7_1_2_0,12_3_4_6");

  // The map still holds players 7 and 12 from the first read. A size of 1 afterwards shows that
  // they were dropped as well as the three bad entries.
  F::TextToUserPlayers("5_1_1,8_x_1_1,9_2_2_2,9_5_5_5", players);
  ASSERT_EQ(players.size(), 1u) << "too few parts, a bad number and a repeat are skipped";
  EXPECT_EQ(players[9]->TrainingLevel, 2) << "the first entry of a repeated player is kept";
  F::TextToUserPlayers("", players);
  EXPECT_TRUE(players.empty());
}

TEST_F(SaveFileFormatsTest, TeamTextRoundTripsAndReadsTheOlderForm) {
  UserTeam team;
  team.playerOne = Slot(12, 3, 4, 5, 6, 1);
  team.playerTwo = Slot(7, 3, 4, 5, 6, 1);
  team.playerThree = Slot(9, 3, 4, 5, 6, 2);
  team.TeamJersey = 3;
  team.TeamPants = 4;
  team.TeamBoots = 5;
  team.TeamEmblem = 6;
  team.TeamBasketball = 1;
  std::string text = F::UserTeamToString(team);
  // Each player field ends in its accessory set, and the team field runs jersey, pants, boots,
  // emblem, basketball. Fields are split by "," and the numbers inside a field by "_".
  EXPECT_EQ(text, "12_3_4_5_6_1,7_3_4_5_6_1,9_3_4_5_6_2,3_4_5_6_1,0");

  UserTeam back;
  ASSERT_TRUE(F::ReadUserTeamFields(text, back));
  // Writing the team again and comparing the texts covers every stored number at once, so a value
  // that is read into the wrong member shows up here.
  EXPECT_EQ(F::UserTeamToString(back), text);

  UserTeam old;
  // The older form has five numbers for a player, four for the team and no fifth field. What it
  // lacks, such as the accessory set and the basketball, has to come out as 0 rather than make the
  // read fail.
  ASSERT_TRUE(F::ReadUserTeamFields("12_3_4_5_6,7_3_4_5_6,9_3_4_5_6,3_4_5_6", old));
  EXPECT_EQ(old.playerThree.Player, 9);
  EXPECT_EQ(old.playerThree.Emblem, 6);
  EXPECT_EQ(old.playerOne.AccessorySet, 0);
  EXPECT_EQ(old.TeamEmblem, 6);
  EXPECT_EQ(old.TeamBasketball, 0);
  EXPECT_EQ(old.UseTeamKit, 0);

  UserTeam untouched;
  EXPECT_FALSE(F::ReadUserTeamFields("1_2_3_4_5,1_2_3_4_5,1_2_3_4_5", untouched)) << "3 fields are too few";
  // The two failures differ on purpose: empty text gives no team at all, while text that cannot be
  // read gives a team with nothing in it. Callers have to expect the null only for the first.
  EXPECT_EQ(F::StringToUserTeam(""), nullptr);
  ASSERT_NE(F::StringToUserTeam("a,b"), nullptr) << "too few fields give an empty team";
  EXPECT_EQ(F::StringToUserTeam("a,b")->playerOne.Player, 0);
}

TEST_F(SaveFileFormatsTest, TournamentTextKeepsRoundsAndStripsSeparatorsFromGamerTags) {
  UserTournament t;
  t.expiresAt = "03/14/2026 18:30:00";
  t.tournamentId = 3;
  EXPECT_EQ(F::UserTournamentToText(t), "03/14/2026 18:30:00|3|0") << "no rounds: the text ends after the round";

  auto rival = std::make_shared<RoundResult>();
  rival->userWins = 2;
  rival->userLoses = 1;
  rival->roundStatus = RoundResult::RoundStatus::Active;
  // Both ":" and "|" separate pieces of the text, so a tag that kept them would shift the pieces
  // behind it. The writer drops them and "Ri:v|al" becomes "Rival".
  rival->opponentGamerTag = "Ri:v|al";
  rival->opponentUserTeam = std::make_shared<UserTeam>();
  rival->opponentUserTeam->playerOne.Player = 5;
  t.roundResults = {rival, nullptr, std::make_shared<RoundResult>()};
  std::string text = F::UserTournamentToText(t);
  // The 36 characters are 19 for the date, 4 for "|3|0" and 13 for "|2:1:1:Rival:", which is wins,
  // losses, status and tag. The colons inside the date do no harm, as the outer split is by "|".
  EXPECT_EQ(text.substr(0, 36), "03/14/2026 18:30:00|3|0|2:1:1:Rival:") << text;
  EXPECT_EQ(text.substr(text.size() - 8), "|0:0:0::") << "the second round has no opponent: an empty team piece";

  auto back = F::TextToUserTournament(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->expiresAt, t.expiresAt);
  EXPECT_EQ(back->tournamentId, 3);
  ASSERT_EQ(back->roundResults.size(), 2u) << "the empty record is not written";
  EXPECT_EQ(back->roundResults[0]->opponentGamerTag, "Rival");
  EXPECT_EQ(back->roundResults[0]->roundStatus, RoundResult::RoundStatus::Active);
  ASSERT_NE(back->roundResults[0]->opponentUserTeam, nullptr);
  EXPECT_EQ(back->roundResults[0]->opponentUserTeam->playerOne.Player, 5);
  EXPECT_EQ(back->roundResults[1]->opponentUserTeam, nullptr);

  EXPECT_EQ(F::TextToUserTournament("03/14/2026|3"), nullptr);
  // "1:2:3" has no tag and is dropped, while "4:0:2:Ann" is taken although its team piece is
  // missing.
  EXPECT_EQ(F::TextToUserTournament("e|1|0|1:2:3|4:0:2:Ann")->roundResults.size(), 1u) << "short rounds are skipped";
}

TEST_F(SaveFileFormatsTest, CountsRewardSetsAndTierWinnings) {
  std::map<int, int> counts{{99, 99}};
  F::TextToWinCounts("5:2|8:1|", counts, "test");
  EXPECT_EQ(counts, (std::map<int, int>{{5, 2}, {8, 1}}));
  EXPECT_EQ(F::WinCountsToText(counts), "5:2|8:1|");
  F::TextToWinCounts(F::WinCountsToText({}), counts, "test");
  EXPECT_TRUE(counts.empty());
  // Only the first entry survives: "5:9" repeats a key, "x:1" has no number for its key and "7"
  // has no count.
  F::TextToWinCounts("5:2|5:9|x:1|7", counts, "test");
  EXPECT_EQ(counts, (std::map<int, int>{{5, 2}}));

  std::map<int, std::vector<BundleItem>> rewards;
  // Sets are split by "," and start with their key; each entry is type:id:quantity and closes with
  // "|". Key 0 thus gets 500 of type 7 and 20 of type 6, and the last set, which repeats key 0, is
  // ignored.
  F::TextToTournamentRewards("0|7:0:500|6:0:20|,2|1:14:1|,0|7:0:1|", rewards);
  ASSERT_EQ(rewards.size(), 2u);
  ASSERT_EQ(rewards[0].size(), 2u) << "the first set of a key is kept";
  EXPECT_EQ(rewards[0][0].ItemQuantity, 500);
  EXPECT_EQ(rewards[2][0].ItemId, 14);
  EXPECT_EQ(F::TournamentRewardsToText(rewards), "0|7:0:500|6:0:20|,2|1:14:1|");

  std::vector<int> tiers(10, 7);
  // Exactly ten values are needed. Unlike the list and map readers, a refused read leaves the old
  // values in place, so the return value must be checked to know whether they are new.
  EXPECT_FALSE(F::TextToTierWinnings("1,2,3,4,5,6,7,8,9", tiers)) << "nine values are ignored";
  EXPECT_EQ(tiers, std::vector<int>(10, 7));
  ASSERT_TRUE(F::TextToTierWinnings(F::TierWinningsToText({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), tiers));
  EXPECT_EQ(tiers[9], 9);
}

TEST_F(SaveFileFormatsTest, ShootOutRewardSetsKeepTheBundleAndItsEntries) {
  Bundle bundle;
  bundle.Id = 40;
  bundle.Items = {BundleItem(7, 0, 300), BundleItem(1, 5, 1)};
  bundle.Items[1].ItemShortCode = "J5";
  auto set = F::TextToRewardSet(F::RewardSetToText(bundle));
  ASSERT_TRUE(set);
  EXPECT_EQ(set->bundleId, 40);
  ASSERT_EQ(set->items.size(), 2u);
  EXPECT_EQ(set->items[1].ItemShortCode, "J5");
  // One unreadable entry is skipped and the set still counts. A set without entries or without a
  // numeric bundle id is refused as a whole, as the two lines below show.
  EXPECT_EQ(F::TextToRewardSet("40|not json|{\"ItemType\":7}")->items.size(), 1u);
  EXPECT_FALSE(F::TextToRewardSet("40"));
  EXPECT_FALSE(F::TextToRewardSet("x|{}"));
}

TEST_F(SaveFileFormatsTest, MissingFilesLeaveEachCollectionAtItsDefault) {
  MainGameDataHolder* holder = NewHolder();
  OfflineProfileData& p = *holder->ProfileData;
  // These two values are set before the load to tell a collection that is reset from one that is
  // left alone when its file is missing.
  p.userTournamentsWon = {{4, 1}};
  p.TierWinnings[2] = 50;
  holder->LoadProfile();
  EXPECT_TRUE(p.userPlayers.empty());
  EXPECT_TRUE(p.unlockedJerseys.empty());
  EXPECT_EQ(p.unlockedAccessories, std::vector<int>{1});
  EXPECT_EQ(p.unlockedBasketballs, std::vector<int>{1});
  EXPECT_TRUE(p.userChests.empty());
  ASSERT_NE(p.userTeam, nullptr) << "an empty team without a file";
  EXPECT_EQ(p.userTeam->playerOne.Player, 0);
  EXPECT_EQ(p.userTournamentsWon, (std::map<int, int>{{4, 1}})) << "win counts stay as they are without a file";
  EXPECT_EQ(p.TierWinnings[2], 50);
  EXPECT_EQ(p.userChampionship, nullptr);
  EXPECT_EQ(p.userProfile->userLevel, 1);
}

TEST_F(SaveFileFormatsTest, PackSlotFilesCloseGapsAndEmptySlotsLoseTheirFile) {
  MainGameDataHolder* holder = NewHolder();
  // Slot 3 gets no file. The names are indexed from 0, hence k - 1, and the PackId records which
  // file a slot came from.
  for (int k : {1, 2, 4}) {
    UserChest chest;
    chest.PackId = k;
    WriteEncrypted(MainGameDataHolder::ChestFileNames[k - 1], WriteJson(chest));
  }
  int raised = 0;
  ScopedConnection c(MainGameDataHolder::OnUserChestsUpdated.Subscribe([&] { ++raised; }));
  holder->LoadUserChests(holder->ProfileData->userChests);
  auto& slots = holder->ProfileData->userChests;
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[2]->PackId, 4) << "the fourth file becomes the third slot";
  EXPECT_EQ(raised, 1);

  // With two slots left, the files behind them must go: a remaining fourth file would come back as
  // a third slot at the next load.
  slots.pop_back();
  holder->SaveUserChests();
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(FileExists("/Chest2.json"));
  EXPECT_FALSE(FileExists("/Chest3.json"));
  EXPECT_FALSE(FileExists("/Chest4.json"));
  EXPECT_EQ(ReadJson<UserChest>(ReadBack("/Chest2.json")).PackId, 2);
  std::string stored = ReadBack("/Chest1.json");
  // Searching backwards from position 0 can only match at the start, so this pins the names and
  // order of the leading fields as well as their values.
  EXPECT_EQ(stored.rfind(R"({"PackId":1,"Unlocking":false,"Unlockable":false,"SpedUp":false,"UnlocksAt":"",)"
                         R"("StarterPack":false,"ballerCoinRewards":[100,250,500,650],)",
                         0),
            0u)
      << stored;
  EXPECT_EQ(stored.find("playerChance"), std::string::npos) << "the working fields are not stored";
}

}  // namespace
}  // namespace slamvik::testing
