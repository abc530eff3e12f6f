// A three-a-side match as it is drawn: six different players in their sides' kits, the
// computer's side mirrored, and faces that answer a basket. Pictures of the kick-off and of
// the moment after the basket are kept for people to look at (SLAMVIK_KEEP_SCREENSHOTS).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/debug_draw.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/face_animator.h"
#include "src/match/net_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/user_team.h"
#include "tests/match/look_fixture.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class MatchLook : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadMatch(1, [this](BaseGameSettings& rules) {
      rules.SetPlayersPerTeam(3);
      OpponentsNotInTheUsersTeam();
    });
    CreateCourtFloor();
    KickOff();
  }
  void TearDown() override {
    DebugDraw::SetEnabled(true);
    MatchTest::TearDown();
  }

  // As the opponent search would: a random team of players the user's side does not field
  // (a new profile fields the starters).
  void OpponentsNotInTheUsersTeam() {
    OfflineProfileData& profile = *holder->ProfileData;
    auto team = UserTeam::CreateRandomUserTeam();
    std::set<int> taken;
    if (profile.userTeam)
      for (int id : profile.userTeam->GetPlayerIds()) taken.insert(id);
    int slot = 0;
    for (const auto& p : ItemCollection::Current()->Players)
      if (slot < 3 && !taken.count(p->Id) && p->StarterItem != 1 && p->Id % 4 == 1) team->ChangePlayer(slot++, p);
    profile.opponentUserTeam = team;
  }

  // The whole court from the side, without the physics lines and the on-screen buttons. The
  // pictures are drawn from here on only: drawing every frame of the count-in is slow.
  void CourtView() {
    render = &runtime->AddSystem<RenderSystem>(SdlBackend::CreateOffscreen(2400, 600));
    DebugDraw::SetEnabled(false);
    if (Camera* match = Camera::main()) match->SetEnabled(false);
    if (GameObject* ui = GameObject::Find("MatchControls")) ui->SetActive(false);
    auto* go = GameObject::Create("CourtView");
    go->transform().SetPosition({0, -1.6f, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(2.6f);
    cam->SetDepth(10);
    cam->SetBackgroundColor(Color(0.34f, 0.4f, 0.48f));
  }
  void Picture(const std::string& name) {
    Step(1, Frame);
    ASSERT_TRUE(render->SaveScreenshot(dataDir / name));
    KeepScreenshot(*render, name);
  }

  static PlayerCharacterSpriteController* LookOf(GameObject* actor) {
    return actor->GetComponent<PlayerCharacterSpriteController>();
  }
  NetController* RightBasket() const {
    Transform* target = gc->rightNetTarget ? gc->rightNetTarget->transform().parent() : nullptr;
    return target ? target->gameObject().GetComponentInChildren<NetController>() : nullptr;
  }

  RenderSystem* render = nullptr;
};

TEST_F(MatchLook, SixDressedPlayersAndTheirFacesAfterABasket) {
  ASSERT_EQ(gc->_playerGOList.size(), 6u);
  std::set<std::string> players;
  for (auto& ref : gc->_playerGOList) {
    GameObject* actor = ref;
    auto* look = LookOf(actor);
    ASSERT_TRUE(look && look->player);
    std::string who = look->player->ShortCode;
    players.insert(who);
    bool computerSide = actor->transform().localScale().x < 0;
    EXPECT_EQ(look->FlipText, computerSide) << who << ": the mirrored side's number still reads";
    // Every layer of a dressed player is there.
    for (const auto* slot :
         {&look->face, &look->arm, &look->leg, &look->sock, &look->jerseyBase, &look->pantsPelvis, &look->pantsShorts,
          &look->bootsBase, &look->frontHandSprite, &look->armOutline, &look->jerseyBaseOutline, &look->bootsOutline})
      EXPECT_TRUE(*slot) << who;
    EXPECT_EQ(look->bodySize, "11_") << who << ": match outlines";
    EXPECT_NE(ShownExpression(actor), "") << who;
    auto* team = computerSide ? holder->ProfileData->opponentUserTeam.get() : holder->ProfileData->userTeam.get();
    if (team && team->teamJersey) {
      EXPECT_EQ(look->jersey, team->teamJersey) << who << ": the side's kit";
    }
  }
  EXPECT_EQ(players.size(), 6u) << "six different players";
  int mirrored = 0;
  for (auto& ref : gc->_playerGOList) mirrored += ref->transform().localScale().x < 0;
  EXPECT_EQ(mirrored, 3);

  CourtView();
  Picture("match_3v3_kickoff.png");

  // A thrown basket into the right-hand basket, the computer's: the user's side cheers.
  NetController* net = RightBasket();
  ASSERT_TRUE(net && ball());
  int scores = 0;
  ScopedConnection scored = gc->Del_Score.Subscribe([&](bool, int) { ++scores; });
  Vector3 hoop = net->dunkNetAuraPos->transform().position();
  ball()->DetachFromAll();
  ball()->transform().SetPosition({hoop.x, hoop.y + 1.2f, 0});
  auto* body = ball()->GetComponent<Rigidbody2D>();
  ASSERT_TRUE(body);
  body->SetBodyType(RigidbodyType2D::Dynamic);  // the kick-off parked it
  body->SetVelocity({0, 0});
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 3));
  for (auto& ref : gc->_playerGOList) {
    GameObject* actor = ref;
    std::string face = ShownExpression(actor);
    if (actor->transform().localScale().x < 0)
      EXPECT_TRUE(face == "Angry" || face == "Dead") << LookOf(actor)->player->ShortCode << " " << face;
    else
      EXPECT_TRUE(face == "Happy" || face == "Smug") << LookOf(actor)->player->ShortCode << " " << face;
  }
  Picture("match_3v3_after_basket.png");
}

// The ball hand opens round the ball and both close on the throw; a grab in play flashes the
// outlines.
TEST_F(MatchLook, HandsOpenOnTheBallAndCloseOnTheThrow) {
  PlayerMotor* motor = gc->_playerGOList.at(0)->GetComponentInChildren<PlayerMotor>();
  ASSERT_TRUE(motor && motor->dunkArmController && ball());
  PlayerCharacterSpriteController* look = motor->playerCharacterSpriteController;
  ASSERT_TRUE(look);
  auto shown = [](const Ref<SpriteRenderer>& r) { return r && r->sprite() ? r->sprite()->name() : std::string(); };
  EXPECT_EQ(shown(look->frontHand), "Closed_Front");

  ball()->_grabTimer = 0;
  motor->dunkArmController->GrabBall(ball());
  ASSERT_TRUE(motor->hasBall);
  EXPECT_EQ(shown(look->frontHand), "Open_Front");
  EXPECT_EQ(shown(look->frontHandOutline), "Open_Front_Outline_GP");
  EXPECT_EQ(shown(look->backHand), "Closed_Back");
  EXPECT_TRUE(look->flashPlayer) << "a grab in play flashes the player";
  Step(10, Frame);
  EXPECT_FALSE(look->flashPlayer) << "a short flash";
  for (const auto& outline : look->allOutlines)
    if (outline && outline->gameObject().name() != "TailOutline") {
      EXPECT_EQ(outline->color(), look->outlineColor);
    }

  ASSERT_TRUE(motor->TryStartThrow());
  Step(20, Frame);
  ASSERT_TRUE(motor->TryThrowBall());
  EXPECT_EQ(shown(look->frontHand), "Closed_Front");
  EXPECT_EQ(shown(look->backHand), "Closed_Back");
}

}  // namespace
}  // namespace slamvik::testing
