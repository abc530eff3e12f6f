/*
 * Checks the three-slot team: how it is created, rated, searched, swapped and dressed, and how an
 * opponent is matched to it. A slot or team kit holds ids next to pointers to the catalogue's
 * records, and AssignAllItems fills the pointers from the ids, so it has to run after ids are set
 * by hand. Ratings come either from the slots' own training levels or from the players the user
 * owns. The matching tests load a small table of ratings by player and level, and
 * SelectMatchedTeam and GetRandomMatchedPlayer draw from it.
 */
#include "src/profile/user_team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "src/online/matchmaking_manager.h"
#include "src/profile/user_player.h"
#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {
namespace {

class TeamTest : public CatalogueTest {
 protected:
  // Exact players on top of the shipped kit: ids 1..4 rated (rounded up, level 10) 45, 46, 44
  // and 45; commons lose 1 stat point a level.
  void UseExactPlayers() {
    catalogue->Players = {MakePlayer(1, 1, 45, 45, 45, 45), MakePlayer(2, 1, 46, 46, 46, 46),
                          MakePlayer(3, 1, 44, 44, 44, 44), MakePlayer(4, 1, 45, 45, 45, 45)};
    catalogue->ItemUpradeDatas = UpgradeRows(1, 1);
  }
  // Sets ids and levels directly, then lets AssignAllItems look up the records; without that call
  // the slots would keep their old player pointers.
  static void Fill(UserTeam& team, std::array<int, 3> ids, std::array<int, 3> levels = {10, 10, 10}) {
    UserTeamPlayer* slots[] = {&team.playerOne, &team.playerTwo, &team.playerThree};
    for (int s = 0; s < 3; ++s) {
      slots[s]->Player = ids[static_cast<size_t>(s)];
      slots[s]->TrainingLevel = levels[static_cast<size_t>(s)];
    }
    team.AssignAllItems();
  }
};

TEST_F(TeamTest, ANewTeamHasThreeEmptySlotsAtLevelOne) {
  auto team = UserTeam::CreateUserTeam();
  for (int s = 0; s < 3; ++s) {
    const UserTeamPlayer& slot = team->GetTeamPlayer(s);
    EXPECT_EQ(slot.Player, 0);
    EXPECT_EQ(slot.Jersey, 0);
    EXPECT_EQ(slot.TrainingLevel, 1);
  }
  EXPECT_EQ(team->UseTeamKit, 0);
  // The addresses are compared, which shows that GetTeamPlayer returns the slot itself and not a
  // copy. Changes made through it reach the team.
  EXPECT_EQ(&team->GetTeamPlayer(7), &team->playerOne) << "any other number is the first slot";
  EXPECT_EQ(&team->GetTeamPlayer(-1), &team->playerOne);
  EXPECT_EQ(&team->GetTeamPlayer(2), &team->playerThree);
}

TEST_F(TeamTest, TheStarterTeamGrantsExactlyItsItems) {
  MainGameDataHolder* holder = Holder();
  // Keeps the unlock events in the order they are raised, as pairs of item type and id.
  std::vector<std::pair<int, int>> unlocked;
  ScopedConnection c(MainGameDataHolder::OnItemUnlocked.Subscribe([&](int type, int id) {
    unlocked.push_back({type, id});
  }));
  auto team = UserTeam::CreateStarterTeam();
  c.Disconnect();

  const UserTeamPlayer& one = team->playerOne;
  ASSERT_NE(one.player, nullptr);
  EXPECT_EQ(one.player->StarterItem, 1);
  EXPECT_EQ(one.TrainingLevel, 1);
  // The starter team marks its empty slots with -1, while a plain new team has 0 there. Code that
  // looks for an empty slot must accept both.
  EXPECT_EQ(team->playerTwo.Player, -1);
  EXPECT_EQ(team->playerThree.Player, -1);
  EXPECT_EQ(team->playerTwo.player, nullptr);
  for (const UserTeamPlayer* slot : {&team->playerOne, &team->playerTwo, &team->playerThree}) {
    // The slots wear the team's own kit even where they have no player.
    EXPECT_EQ(slot->Jersey, team->TeamJersey);
    EXPECT_EQ(slot->Pants, team->TeamPants);
    EXPECT_EQ(slot->Boots, team->TeamBoots);
    EXPECT_EQ(slot->Emblem, team->TeamEmblem);
    EXPECT_NE(slot->jersey, nullptr);
  }
  ASSERT_NE(team->teamBasketball, nullptr);
  EXPECT_EQ(team->teamBasketball->StarterItem, 1);
  EXPECT_EQ(team->UseTeamKit, 0);

  const OfflineProfileData& profile = *holder->ProfileData;
  ASSERT_EQ(profile.userPlayers.size(), 1u);
  const auto& owned = profile.userPlayers.at(one.Player);
  EXPECT_EQ(owned->Quantity, 1);
  EXPECT_EQ(owned->TrainingLevel, 1);
  EXPECT_EQ(profile.unlockedJerseys, std::vector<int>{team->TeamJersey});
  EXPECT_EQ(profile.unlockedPants, std::vector<int>{team->TeamPants});
  EXPECT_EQ(profile.unlockedBoots, std::vector<int>{team->TeamBoots});
  EXPECT_EQ(profile.unlockedEmblems, std::vector<int>{team->TeamEmblem});
  EXPECT_EQ(profile.unlockedBasketballs, std::vector<int>{team->TeamBasketball});
  // Six events: one player, jersey, pants, boots, emblem and basketball. The player, type 0, comes
  // first.
  EXPECT_EQ(unlocked.size(), 6u);
  EXPECT_EQ(unlocked.front(), std::make_pair(0, one.Player));
}

TEST_F(TeamTest, WithoutStarterItemsNothingChanges) {
  Log::SetEchoToStderr(false);
  Holder();
  // Taking the starter mark from the basketballs alone is enough: with one kind missing, the whole
  // grant is dropped and not just that item.
  for (auto& b : catalogue->Basketballs) b->StarterItem = 0;
  auto team = UserTeam::CreateStarterTeam();
  EXPECT_EQ(team->playerOne.Player, 0);
  EXPECT_EQ(team->TeamJersey, 0);
  EXPECT_TRUE(MainGameDataHolder::Current()->ProfileData->userPlayers.empty());
}

TEST_F(TeamTest, TeamRatingIsTheMeanOfTheSlotsHalvesToEven) {
  UseExactPlayers();
  UserTeam team;
  Fill(team, {1, 2, 3});
  // The mean is 45.5, and halves go to the even number, here up to 46. 44.5 goes down to 44 in the
  // same way, so both directions are covered.
  EXPECT_EQ(team.GetTeamRating(2, false), 46) << "45 and 46 give 46";
  Fill(team, {3, 4, 2});
  EXPECT_EQ(team.GetTeamRating(2, false), 44) << "44 and 45 give 44";
  EXPECT_EQ(team.GetTeamRating(3, false), 45);
  EXPECT_EQ(team.GetTeamRating(1, false), 44);
  Fill(team, {1, 2, 3}, {1, 10, 10});
  // Level 1 is 9 levels below 10 at 1 point each: 45 - 9 = 36.
  EXPECT_EQ(team.GetTeamRating(1, false), 36) << "the slot's training level";
  // Ratings exist for 1 to 3 players; other counts give 0 and never divide by zero.
  for (int n : {0, 4, -1}) EXPECT_EQ(team.GetTeamRating(n, false), 0) << n;
  Fill(team, {1, 2, 999});
  EXPECT_EQ(team.GetTeamRating(3, false), 30) << "an id the catalogue lacks adds 0: (45 + 46) / 3";
}

TEST_F(TeamTest, TheUsersRatingCountsOwnedLevelsAndEmptySlotsAsZero) {
  UseExactPlayers();
  MainGameDataHolder* holder = Holder();
  holder->AddPlayerQuantity(catalogue->GetPlayer(1), 1);
  // Raises the owned player to level 10 while the slot below stays at 1, so the two sources give
  // different ratings.
  holder->ProfileData->userPlayers.at(1)->SetStats(10);
  UserTeam team;
  Fill(team, {1, -1, 2}, {1, 1, 1});
  EXPECT_EQ(team.GetTeamRating(1, true), 45) << "the owned level 10 counts, not the slot's 1";
  EXPECT_EQ(team.GetTeamRating(2, true), 22) << "the empty slot adds 0 and still divides: 45 / 2 = 22.5";
  // Player 2 is in the team but not owned, so the sum stays 45 and is divided by 3.
  EXPECT_EQ(team.GetTeamRating(3, true), 15) << "a player not owned adds 0";

  // Copies the owned levels into the slots, so later ratings by slot see them too.
  team.SetUserTeamTrainingLevels();
  EXPECT_EQ(team.playerOne.TrainingLevel, 10);
  EXPECT_EQ(team.playerThree.TrainingLevel, 1) << "not owned: left as it was";
}

TEST_F(TeamTest, CheckingAndFindingPlayersBySlot) {
  UseExactPlayers();
  UserTeam team;
  Fill(team, {1, 2, 3});
  auto third = catalogue->GetPlayer(3);
  EXPECT_TRUE(team.CheckTeamPlayer(3));
  EXPECT_TRUE(team.CheckTeamPlayer(third.get()));
  // The second argument is how many slots to check from the front: 2 covers the first two, and
  // player 3 stands in the third.
  EXPECT_FALSE(team.CheckTeamPlayer(3, 2)) << "only in the third slot";
  EXPECT_FALSE(team.CheckTeamPlayer(2, 1));
  EXPECT_TRUE(team.CheckTeamPlayer(2, 2));
  EXPECT_TRUE(team.CheckTeamPlayer(3, 5)) << "any other number checks all three";
  EXPECT_FALSE(team.CheckTeamPlayer(static_cast<const Player*>(nullptr)));
  EXPECT_EQ(team.GetPlayerIndex(third.get()), 2);
  EXPECT_EQ(team.GetPlayerIndex(catalogue->GetPlayer(4).get()), -1);
  EXPECT_EQ(team.GetTeamPlayer(third.get()), &team.playerThree);
  // A copy has the same id but another address, and the lookup by pointer compares addresses.
  Player lookalike = *third;
  EXPECT_EQ(team.GetTeamPlayer(&lookalike), nullptr) << "the very record, not one with the same id";
  EXPECT_EQ(team.GetPlayerIds(), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(team.GetPlayers()[1], catalogue->GetPlayer(2));
  EXPECT_EQ(team.GetTeamHeight(3), 76);
  EXPECT_EQ(team.GetTeamHeight(0), 0);
}

TEST_F(TeamTest, SwappingSlotsMovesEverything) {
  UserTeam team;
  // Three different levels make it visible which slot went where.
  Fill(team, {catalogue->Players[0]->Id, catalogue->Players[1]->Id, catalogue->Players[2]->Id}, {3, 1, 7});
  team.ChangeJersey(0, catalogue->Jerseys[4]);
  team.ChangeAccessorySet(0, catalogue->AccessorySets[1]);
  // A copy, because a reference to the first slot would show the new contents after the swap.
  UserTeamPlayer before = team.playerOne;
  team.SwapTeamPlayers(0, 2);
  EXPECT_EQ(team.playerThree.Player, before.Player);
  EXPECT_EQ(team.playerThree.Jersey, catalogue->Jerseys[4]->Id);
  EXPECT_EQ(team.playerThree.accessorySet, catalogue->AccessorySets[1]);
  EXPECT_EQ(team.playerThree.TrainingLevel, 3);
  EXPECT_EQ(team.playerOne.TrainingLevel, 7);
  // Swapping back with the arguments reversed shows that their order does not matter.
  team.SwapTeamPlayers(2, 0);
  EXPECT_EQ(team.playerOne.Player, before.Player);
  team.SwapTeamPlayers(1, 1);
  // Slot 3 is refused here, unlike in GetTeamPlayer, where a number out of range means the first
  // slot.
  team.SwapTeamPlayers(0, 3);
  EXPECT_EQ(team.playerOne.Player, before.Player) << "equal or out-of-range slots change nothing";
}

TEST_F(TeamTest, TheTeamKitResolvesAllButItsBootsFromIds) {
  UserTeam team;
  team.TeamJersey = catalogue->Jerseys[2]->Id;
  team.TeamPants = catalogue->Pants[1]->Id;
  team.TeamBoots = catalogue->Boots[0]->Id;
  team.TeamEmblem = 999;
  team.TeamBasketball = catalogue->Basketballs[0]->Id;
  team.AssignAllItems();
  EXPECT_EQ(team.teamJersey, catalogue->Jerseys[2]);
  EXPECT_EQ(team.teamPants, catalogue->Pants[1]);
  EXPECT_EQ(team.teamBoots, nullptr) << "team boots come only from ChangeTeamBoots and a random kit";
  EXPECT_EQ(team.teamEmblem, nullptr) << "an unknown id resolves to nothing";
  EXPECT_EQ(team.teamBasketball, catalogue->Basketballs[0]);
  team.ChangeTeamBoots(catalogue->Boots[3]);
  EXPECT_EQ(team.TeamBoots, catalogue->Boots[3]->Id);
  UserTeam copy = team;
  EXPECT_TRUE(UserTeam::Compare(team, copy));
  // Only the id changes and the pants pointer stays the same, so Compare must look at the ids.
  copy.TeamPants = 0;
  EXPECT_FALSE(UserTeam::Compare(team, copy));
}

TEST_F(TeamTest, ARandomTeamWearsARandomKit) {
  auto team = UserTeam::CreateRandomUserTeam();
  for (const UserTeamPlayer* slot : {&team->playerOne, &team->playerTwo, &team->playerThree}) {
    ASSERT_NE(slot->player, nullptr);
    EXPECT_EQ(slot->Player, slot->player->Id);
    EXPECT_NE(slot->jersey, nullptr);
    EXPECT_NE(slot->boots, nullptr);
  }
  EXPECT_NE(team->teamJersey, nullptr);
  EXPECT_EQ(team->TeamBoots, team->teamBoots->Id);
  // A random team has the team kit switched on, while new and starter teams have it off.
  EXPECT_EQ(team->UseTeamKit, 1);
}

class MatchedOpponent : public TeamTest {
 protected:
  void SetUp() override {
    TeamTest::SetUp();
    UseExactPlayers();
    search = GameObject::Create("Search")->AddComponent<MatchmakingManager>();
    Log::SetEchoToStderr(false);
    // The table is loaded after the exact players are in place, because entries of players the
    // catalogue lacks are dropped.
    search->LoadRatings(RatingLine(1, {{10, 45}}) + RatingLine(2, {{10, 46}}) + RatingLine(3, {{10, 44}}) +
                        RatingLine(4, {{1, 30}, {10, 45}}));
  }
  // A table line with those ratings by training level and, at the other levels, one far
  // below every rating asked for.
  static std::string RatingLine(int id, std::map<int, int> ratings) {
    std::string line = std::to_string(id);
    // Writes the id and ten ratings, for levels 1 to 10: player 4 above becomes 4,30, then eight
    // times -1000, then 45. Asking count first keeps operator[] from adding a 0 for a level that
    // was not given.
    for (int level = 1; level <= 10; ++level)
      line += "," + std::to_string(ratings.count(level) ? ratings[level] : -1000);
    return line + "\n";
  }
  MatchmakingManager* search = nullptr;
};

TEST_F(MatchedOpponent, OnePlayerPerTeamFillsOnlyTheFirstSlot) {
  Holder()->SetPlayersPerTeamGameSettings(1);
  UserTeam user;
  // The user fields players 1 to 3 although one plays per team. All three are kept out of the
  // draw, which leaves player 4.
  Fill(user, {1, 2, 3});
  auto opponent = UserTeam::CreateUserTeam();
  opponent->SelectMatchedTeam(user);
  ASSERT_NE(opponent->playerOne.player, nullptr);
  EXPECT_EQ(opponent->playerOne.Player, 4) << "the only player near 45 that the user does not field";
  EXPECT_EQ(opponent->playerOne.TrainingLevel, 10);
  EXPECT_EQ(opponent->playerTwo.Player, 0) << "left as it was";
  EXPECT_EQ(opponent->playerThree.Player, 0);
  EXPECT_EQ(opponent->UseTeamKit, 1);
  EXPECT_NE(opponent->teamJersey, nullptr);
  EXPECT_NE(opponent->teamEmblem, nullptr);
}

TEST_F(MatchedOpponent, ThreePlayersAreDrawnWithoutRepeats) {
  Holder()->SetPlayersPerTeamGameSettings(3);
  // Wide enough to let in 44, 45 and 46, the ratings of the three players still free.
  search->ratingBuffer = 3;
  UserTeam user;
  // Naming player 1 three times leaves exactly three others for three slots, so a repeated pick
  // would show up as a missing id.
  Fill(user, {1, 1, 1});
  auto opponent = UserTeam::CreateUserTeam();
  opponent->SelectMatchedTeam(user);
  auto ids = opponent->GetPlayerIds();
  // The order of the draw is random, so the ids are sorted before they are compared.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::array<int, 3>{2, 3, 4})) << "each pick joins the exclusion list";
}

TEST_F(MatchedOpponent, TheRatingWindowIsOpenAtBothEnds) {
  // Loading replaces the table of the set-up. The ratings now stand at level 1, on and just inside
  // the limits of 50 - 5 and 50 + 5.
  search->LoadRatings(RatingLine(1, {{1, 45}}) + RatingLine(2, {{1, 46}}) + RatingLine(3, {{1, 54}}) +
                      RatingLine(4, {{1, 55}}));
  search->ratingBuffer = 5;
  std::set<int> drawn;
  for (int k = 0; k < 40; ++k) {
    // A new list for each draw, since the search takes it by reference and may change it.
    std::vector<int> none;
    drawn.insert(search->GetRandomMatchedPlayer(50, none).first->Id);
  }
  EXPECT_EQ(drawn, (std::set<int>{2, 3})) << "45 and 55 lie outside, 46 and 54 inside";
}

TEST_F(MatchedOpponent, TheSearchEmptiesTheExclusionsWhenNothingElseQualifies) {
  // With all four players excluded nothing can qualify, so the search clears the caller's list and
  // draws again. Callers must not count on their exclusions surviving the call.
  std::vector<int> exclude{1, 2, 3, 4};
  auto [player, level] = search->GetRandomMatchedPlayer(45, exclude);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(exclude.empty());
  // The level belongs to the table entry that was picked: a rating of 45 stands at level 10, and
  // player 4's 30 at level 1.
  EXPECT_EQ(level, 10);
  std::vector<int> none;
  auto low = search->GetRandomMatchedPlayer(31, none);
  EXPECT_EQ(low.first, catalogue->GetPlayer(4));
  EXPECT_EQ(low.second, 1);
  // No entry is close to 90, so the highest rating, player 2's 46, is the nearest.
  auto far = search->GetRandomMatchedPlayer(90, none);
  EXPECT_EQ(far.first, catalogue->GetPlayer(2)) << "beyond the table: the nearest rating";
  // Eleven ratings for one player: the first ten fill levels 1 to 10 and the last is ignored. The
  // size of 10 also shows that the earlier table is gone, not added to.
  search->LoadRatings("1,1,2,3,4,5,6,7,8,9,10,40\n");
  EXPECT_EQ(search->playerRatings().size(), 10u) << "a rating beyond level 10 is left out";
  search->LoadRatings("77,40\n");
  EXPECT_TRUE(search->playerRatings().empty()) << "entries of unknown players are left out";
  // An empty table gives a null player, so callers have to check before they use the result.
  EXPECT_EQ(search->GetRandomMatchedPlayer(40, none).first, nullptr);
}

}  // namespace
}  // namespace slamvik::testing
