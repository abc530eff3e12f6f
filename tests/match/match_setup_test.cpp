// Match set-up from the authored catalogue: a 3v3 match spawns both sides where they belong
// and hands the user's control to the player nearest the ball; a team slot the user does not
// own is filled by a starter player; the computer side's delayed release never outlives a hold
// or the end; the match ball is chosen from a catalogue with a single basketball.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/ai_controller.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/player_controller.h"
#include "src/match/ui_player_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/user_player.h"
#include "src/profile/user_team.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Keeps the warnings logged while it lives.
class LoggedWarnings {
 public:
  LoggedWarnings() {
    connection_ = Log::OnMessage().Subscribe([this](LogLevel level, const std::string& text) {
      if (level == LogLevel::Warning) lines.push_back(text);
    });
  }
  std::vector<std::string> lines;

 private:
  ScopedConnection connection_;
};

class MatchSetup : public MatchTest {
 protected:
  void Start(int perTeam) {
    LoadMatch(1, [perTeam](BaseGameSettings& r) { r.SetPlayersPerTeam(perTeam); });
    CreateCourtFloor();
    KickOff();
  }
  GameObject* Actor(size_t index) const { return gc->_playerGOList.at(index); }
  static PlayerMotor* MotorOf(GameObject* actor) { return actor->GetComponentInChildren<PlayerMotor>(); }
  static bool UserControlled(GameObject* actor) {
    auto* pc = actor->GetComponent<PlayerController>();
    auto* ai = actor->GetComponent<AI_Controller>();
    return pc && pc->enabled() && ai && !ai->enabled();
  }
  // Puts the (parked, kinematic) ball at x and lets one control check run.
  void BallAt(float x) {
    ball()->transform().SetPosition({x, ParkedBallY, 0});
    Step(1, Frame);
    gc->_teamCheckTimer = 0;
    Step(1, Frame);
  }
};

TEST_F(MatchSetup, ThreeASideSpawnsSixPlayersOnTheirSides) {
  Start(3);
  ASSERT_EQ(gc->_playerGOList.size(), 6u);
  ASSERT_EQ(gc->_playableTeamGoList.size(), 3u);
  ASSERT_EQ(gc->_opponentplayableTeamGoList.size(), 3u);
  // Spawn order: left k, right k; positions 2, 5.67 and 9.33 from the centre.
  const float spots[] = {2, 5.6667f, 9.3333f};
  for (size_t k = 0; k < 3; ++k) {
    for (bool right : {false, true}) {
      SCOPED_TRACE(std::string(right ? "right " : "left ") + std::to_string(k));
      GameObject* actor = Actor(2 * k + (right ? 1 : 0));
      PlayerMotor* m = MotorOf(actor);
      EXPECT_EQ(m->facingLeft, right) << "the right side faces left";
      EXPECT_EQ(actor->transform().localScale().x < 0, right);
      EXPECT_NEAR(m->Rigidbody()->position().x, right ? spots[k] : -spots[k], 0.5f);
      EXPECT_TRUE(m->Grounded());
      EXPECT_EQ(UserControlled(actor), !right && k == 0) << "the user starts on the first left player";
    }
  }
  EXPECT_NEAR(gc->rightNetTarget->transform().position().x, 20, 0.01f);
  EXPECT_NEAR(gc->leftNetTarget->transform().position().x, -20, 0.01f);
}

// Every 0.2 s the user's player nearest the ball takes the control, unless the user's side
// holds the ball; the others are driven by the computer.
TEST_F(MatchSetup, ControlGoesToTheUsersPlayerNearestTheBall) {
  Start(3);
  gc->predictClosestPlayerUsingBallVelocity = false;
  GameObject* nearCentre = Actor(0);
  GameObject* farBack = Actor(4);
  BallAt(-9);
  EXPECT_TRUE(UserControlled(farBack));
  EXPECT_FALSE(UserControlled(nearCentre));
  EXPECT_EQ(UIPlayerController::Current()->playerController.get(), farBack->GetComponent<PlayerController>());
  EXPECT_EQ(gc->activeUserTeamPlayer.get(), farBack->GetComponent<PlayerController>());
  for (GameObject* opponent : gc->_opponentplayableTeamGoList) EXPECT_FALSE(UserControlled(opponent));

  // The back player holds the ball: a ball nearer another team-mate switches nothing.
  PlayerMotor* holder = MotorOf(farBack);
  ball()->_grabTimer = 0;
  ASSERT_TRUE(ball()->BasketBallCollider_OnBallGrabbed(holder, holder->dunkArmController->myHandTransform));
  gc->SetClosestPlayableActive();
  EXPECT_TRUE(UserControlled(farBack));

  // Loose again: the throw button released without a charge hands control to the player
  // nearest the ball.
  ball()->DetachFromAll();
  ball()->transform().SetParent(nullptr);
  ball()->transform().SetPosition({-2, ParkedBallY, 0});
  UIPlayerController::Current()->ThrowUp();
  EXPECT_TRUE(UserControlled(nearCentre));
}

// A ball flying fast to the right is led by half its speed: the player ahead of it is picked.
TEST_F(MatchSetup, ControlLeadsAFastBall) {
  Start(3);
  BallAt(-9);
  ASSERT_TRUE(UserControlled(Actor(4)));
  // Led to x -7: nearer the player at -5.67 than the one at -9.33 beside the ball.
  ball()->GetComponent<Rigidbody2D>()->SetVelocity({4, 0});
  gc->SetClosestPlayableActive();
  EXPECT_TRUE(UserControlled(Actor(2)));
}

// The user's team names a player the profile does not own in its second slot: the left side
// still fields two, the second a catalogue starter, and the stand-in is logged.
TEST_F(MatchSetup, AnUnownedTeamSlotFallsBackToAStarterPlayer) {
  LoggedWarnings warnings;
  LoadMatch(1, [this](BaseGameSettings& r) {
    r.SetPlayersPerTeam(2);
    ItemCollection* catalogue = ItemCollection::Current();
    ASSERT_GE(catalogue->Players.size(), 3u);
    auto owned = catalogue->Players[0];
    auto team = UserTeam::CreateUserTeam();
    team->playerOne.Player = owned->Id;
    team->playerTwo.Player = catalogue->Players[2]->Id;  // not owned
    holder->ProfileData->userTeam = team;
    holder->ProfileData->userPlayers.clear();
    holder->ProfileData->userPlayers[owned->Id] = UserPlayer::CreateInstance(owned, 1, 1);
  });
  CreateCourtFloor();
  KickOff();
  ASSERT_EQ(gc->_playableTeamGoList.size(), 2u);
  ASSERT_EQ(gc->leftTeamList.size(), 2u);
  EXPECT_EQ(gc->leftTeamList[0]->Player, ItemCollection::Current()->Players[0]->Id);
  ASSERT_TRUE(gc->leftTeamList[1]->player);
  EXPECT_EQ(gc->leftTeamList[1]->player->StarterItem, 1);
  EXPECT_NE(gc->leftTeamList[1]->Player, gc->leftTeamList[0]->Player) << "a starter not yet on the side";
  bool logged = false;
  for (const std::string& line : warnings.lines)
    logged = logged || line.find("left side's team has no player for position 2") != std::string::npos;
  EXPECT_TRUE(logged);
  for (GameObject* actor : gc->_playableTeamGoList) EXPECT_TRUE(MotorOf(actor)->playerID);
}

enum class Interrupt { HeldAgain, MatchEnds };

class DelayedRelease : public MatchSetup, public ::testing::WithParamInterface<Interrupt> {};

// The computer side is freed after its reaction delay; a hold or the end of the match before
// the delay is over keeps it held.
TEST_P(DelayedRelease, NeverOutlivesAHoldOrTheEnd) {
  Start(2);
  gc->SetActorsActive(false);
  gc->SetActorsActive(true);
  for (GameObject* actor : gc->_playableTeamGoList) EXPECT_TRUE(MotorOf(actor)->canMove);
  if (GetParam() == Interrupt::HeldAgain) {
    gc->SetActorsActive(false);
  } else {
    gc->leftTeamScore = 1;
    ball()->grounded = true;  // nothing in flight: the match is decided at once
    gc->EndGame();
    ASSERT_EQ(gc->gameState, GameState::Ended);
  }
  Step(60, Frame);
  for (GameObject* actor : gc->_playerGOList) EXPECT_FALSE(MotorOf(actor)->canMove);
}

INSTANTIATE_TEST_SUITE_P(Interrupts, DelayedRelease, ::testing::Values(Interrupt::HeldAgain, Interrupt::MatchEnds),
                         [](const auto& info) {
                           return info.param == Interrupt::HeldAgain ? "HeldAgain" : "MatchEnds";
                         });

}  // namespace
}  // namespace slamvik::testing
