// Equipping from the locker room: what each kind does on a slot and on the whole team, read
// back from the team file, and the team-size, level-up and validity rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/preference_store.h"
#include "tests/lockerroom/locker_fixture.h"

namespace slamvik::testing {
namespace {

class LockerEquippingTest : public LockerTest {
 protected:
  void SetUp() override {
    LockerTest::SetUp();
    owned = OwnPlayers(3);
    team->ChangePlayer(0, owned[0]);
    team->ChangeTeamJersey(catalogue->Jerseys[0]);
    team->ChangeJersey(0, catalogue->Jerseys[0]);
  }
  std::vector<std::shared_ptr<Player>> owned;
};

TEST_F(LockerEquippingTest, AnItemGoesOnTheTargetAndIsSaved) {
  auto* menu = Menu();
  StepUntilListsSettle();
  std::filesystem::remove(holder->teamFilePath);
  const int jersey = catalogue->Jerseys[1]->Id;

  menu->highlightedPlayerIndex = EquipmentMenuController::NoTarget;
  menu->VariantSelected(catalogue->Jerseys[1]);
  EXPECT_EQ(team->TeamJersey, catalogue->Jerseys[0]->Id);
  EXPECT_FALSE(std::filesystem::exists(holder->teamFilePath)) << "no target: nothing saved";

  menu->highlightedPlayerIndex = 0;
  menu->SelectActiveItem(ItemType::Jersey, jersey);
  auto onFile = TeamOnFile();
  ASSERT_TRUE(onFile);
  EXPECT_EQ(onFile->playerOne.Jersey, jersey) << "a slot keeps its own jersey";
  EXPECT_EQ(onFile->TeamJersey, catalogue->Jerseys[0]->Id);

  menu->highlightedPlayerIndex = EquipmentMenuController::WholeTeam;
  menu->SelectActiveItem(ItemType::Jersey, jersey);
  menu->SelectActiveItem(ItemType::Pants, catalogue->Pants.back()->Id);
  menu->SelectActiveItem(ItemType::Basketball, catalogue->Basketballs.back()->Id);
  onFile = TeamOnFile();
  EXPECT_EQ(onFile->TeamJersey, jersey);
  EXPECT_EQ(onFile->TeamPants, catalogue->Pants.back()->Id);
  EXPECT_EQ(onFile->TeamBasketball, catalogue->Basketballs.back()->Id);

  // A player on the whole team changes nothing; an unknown id leaves the team as it was.
  menu->SelectActiveItem(ItemType::Player, owned[1]->Id);
  menu->SelectActiveItem(ItemType::Jersey, 999999);
  onFile = TeamOnFile();
  EXPECT_EQ(onFile->playerOne.Player, owned[0]->Id);
  EXPECT_EQ(onFile->TeamJersey, jersey);

  // A player on a slot stands there and leaves the list.
  menu->highlightedPlayerIndex = 1;
  menu->SelectActiveItem(ItemType::Player, owned[1]->Id);
  EXPECT_EQ(TeamOnFile()->playerTwo.Player, owned[1]->Id);
}

// The menu is the locker room's equipping seam while it lives: the variant panel, the purchase
// cards and the drops reach it through the seam, and reach nothing once it has gone.
TEST_F(LockerEquippingTest, TheMenuIsTheEquippingSeamWhileItLives) {
  auto* menu = Menu();
  StepUntilListsSettle();
  LockerRoomEquipping* seam = LockerRoomEquipping::Current();
  ASSERT_EQ(seam, static_cast<LockerRoomEquipping*>(menu));
  seam->SetHighlightedPlayerIndex(0);
  EXPECT_EQ(seam->HighlightedPlayerIndex(), 0);
  seam->VariantSelected(catalogue->Jerseys[1]);
  auto onFile = TeamOnFile();
  ASSERT_TRUE(onFile);
  EXPECT_EQ(onFile->playerOne.Jersey, catalogue->Jerseys[1]->Id);
  EXPECT_FALSE(seam->ShowingDetailPanel(true));
  EXPECT_FALSE(seam->ShowingDetailPanel(false));
  // Without a statistics panel these change nothing and do not fail.
  seam->ComparePlayer(0, *owned[1]);
  seam->ShowTeamStats();
  Destroy(&menu->gameObject());
  Step();
  EXPECT_EQ(LockerRoomEquipping::Current(), nullptr);
}

// A dropped player who stands in slot three swaps with slot one.
TEST_F(LockerEquippingTest, ADroppedTeamPlayerSwaps) {
  team->ChangePlayer(2, owned[2]);
  auto* menu = Menu();
  StepUntilListsSettle();
  menu->ChangePlayerItem(0, owned[2], ItemType::Player);
  auto onFile = TeamOnFile();
  ASSERT_TRUE(onFile);
  EXPECT_EQ(onFile->playerOne.Player, owned[2]->Id);
  EXPECT_EQ(onFile->playerThree.Player, owned[0]->Id);
  menu->SwapPlayer(0, 2);
  EXPECT_EQ(TeamOnFile()->playerOne.Player, owned[0]->Id);
  menu->SwapPlayer(0, 3);  // not two slots: nothing
  EXPECT_EQ(TeamOnFile()->playerOne.Player, owned[0]->Id);
}

// The sizes cycle 1, 2, 3 within what is unlocked; after 3 the store holds 0 and the rules
// read one player.
TEST_F(LockerEquippingTest, TheSizeToggleStoresZeroAfterThree) {
  auto* menu = Menu();
  holder->playersUnlocked = 3;
  holder->SetPlayersPerTeamGameSettings(1);
  for (int expected : {2, 3}) {
    menu->ToggleVisiblePlayers();
    EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), expected);
  }
  menu->ToggleVisiblePlayers();
  EXPECT_EQ(Preferences::GetInt("PLAYERS PER TEAM", -1), 0);
  EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), 1);
  holder->playersUnlocked = 1;
  menu->ToggleVisiblePlayers();
  EXPECT_EQ(Preferences::GetInt("PLAYERS PER TEAM", -1), 0) << "two players are not unlocked";
}

// Reaching the two-player level fills an empty slot two with another owned player, saved at
// once so a restart keeps it; without another owned player the slot stays empty.
TEST_F(LockerEquippingTest, TheLevelUpFillIsSavedAtOnce) {
  Menu();
  StepUntilListsSettle();
  holder->ProfileData->userProfile->userLevel = holder->min2v2Level;
  holder->OnUserLeveledUp.Raise();
  auto onFile = TeamOnFile();
  ASSERT_TRUE(onFile);
  EXPECT_NE(onFile->playerTwo.Player, 0);
  EXPECT_NE(onFile->playerTwo.Player, owned[0]->Id);
  EXPECT_EQ(onFile->playerTwo.Player, team->playerTwo.Player);

  // At another level nothing moves.
  holder->ProfileData->userProfile->userLevel = holder->min2v2Level + 1;
  const int second = team->playerTwo.Player;
  holder->OnUserLeveledUp.Raise();
  EXPECT_EQ(team->playerTwo.Player, second);
}

TEST_F(LockerEquippingTest, TheLevelUpLeavesTheSlotEmptyWithoutCandidates) {
  holder->ProfileData->userPlayers.erase(owned[1]->Id);
  holder->ProfileData->userPlayers.erase(owned[2]->Id);
  Menu();
  StepUntilListsSettle();
  holder->ProfileData->userProfile->userLevel = holder->min2v2Level;
  holder->OnUserLeveledUp.Raise();
  EXPECT_FALSE(team->playerTwo.player);
}

// At 3 against 3 with slots two and three empty and one card listed: slot two takes it and
// the team is still not valid.
TEST_F(LockerEquippingTest, AThreePlayerTeamWithOneCardIsNotValid) {
  holder->ProfileData->userPlayers.erase(owned[2]->Id);
  holder->enableGatchaSystem = true;  // only owned players are listed
  holder->playersUnlocked = 3;
  holder->SetPlayersPerTeamGameSettings(3);
  auto* menu = Menu();
  StepUntilListsSettle();
  ASSERT_EQ(players->transform().childCount(), 1);
  EXPECT_FALSE(menu->CheckTeamIsValid());
  EXPECT_EQ(team->playerTwo.Player, owned[1]->Id);
  EXPECT_FALSE(team->playerThree.player);
  holder->SetPlayersPerTeamGameSettings(1);
  EXPECT_TRUE(menu->CheckTeamIsValid());
}

}  // namespace
}  // namespace slamvik::testing
