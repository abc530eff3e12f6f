// The ragdoll's limbs and body: standing, the upright force, leg limits and poses, the ball
// arm, the hand, the rim hang, head contacts and the pause freeze.

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/head_collision_detection.h"
#include "src/match/leg_controller.h"
#include "src/match/net_controller.h"
#include "src/match/non_dunk_arm_controller.h"
#include "src/match/physics_toggle.h"
#include "src/match/player_direction_helper.h"
#include "src/match/player_joints_setter.h"
#include "src/match/self_correction.h"
#include "src/presentation/player_sfx_controller.h"
#include "tests/match/player_fixture.h"

namespace slamvik::testing {
namespace {

class Limbs : public PlayerTest {
 protected:
  // A bare basket: a rim body (kinematic, as the baskets have) with the hoop anchor on it.
  static NetController* Basket(Vector2 hoopAt) {
    GameObject* basket = GameObject::Create("Basket");
    auto* net = basket->AddComponent<NetController>();
    GameObject* rim = GameObject::Create("Rim", &basket->transform());
    rim->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    net->hoopAnchor = GameObject::Create("HoopAnchor", &rim->transform());
    net->hoopAnchor->transform().SetPosition({hoopAt.x, hoopAt.y, 0});
    return net;
  }
  static HingeJoint2D* LegHinge(PlayerMotor* m, bool right) {
    return (right ? m->rightLegRigidbody2D : m->leftLegRigidbody2D)->GetComponent<HingeJoint2D>();
  }
  static GameObject& ActorOf(PlayerMotor* m) { return m->transform().parent()->gameObject(); }
};

struct StandCase {
  const char* bodyType;
  bool facingLeft;
};

class Standing : public Limbs, public ::testing::WithParamInterface<StandCase> {};

// Every body type, on either side, lands on its feet and then stands for seconds without
// drifting, sinking or tilting over, every part of it finite.
TEST_P(Standing, StandsStillForSeconds) {
  const StandCase& c = GetParam();
  auto t = Resources::LoadTemplate(PlayerTemplatePathFor(c.bodyType));
  ASSERT_TRUE(t);
  Resources::RegisterTemplate(PlayerTemplatePath, t);  // what the stand-in spawn places
  PlayerMotor* m = Spawn(c.facingLeft, c.facingLeft ? 3.0f : -3.0f);
  Physics(200);
  ASSERT_TRUE(m->Grounded());
  Vector2 start = Position(m);
  EXPECT_GT(start.y, CourtFloorTop + 0.5f) << "standing on its legs, not lying";
  for (int second = 0; second < 5; ++second) {
    Physics(50);
    ASSERT_TRUE(AllFinite());
    EXPECT_TRUE(m->Grounded()) << "second " << second;
    EXPECT_LT(std::fabs(Tilt(m)), 12) << "second " << second;
  }
  EXPECT_LT(std::fabs(Position(m).x - start.x), 0.03f) << "drift";
  EXPECT_LT(std::fabs(Position(m).y - start.y), 0.03f) << "sinking";
  EXPECT_LT(Velocity(m).magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, Standing,
                         ::testing::Values(StandCase{"Male_Normal", false}, StandCase{"Male_Normal", true},
                                           StandCase{"Male_OldSchool", false}, StandCase{"Male_OldSchool", true},
                                           StandCase{"Male_Large", false}, StandCase{"Male_Large", true},
                                           StandCase{"Female_Normal", false}, StandCase{"Female_Normal", true}),
                         [](const auto& info) {
                           return std::string(info.param.bodyType) + (info.param.facingLeft ? "_left" : "_right");
                         });

// A player dropped onto the court tilted far over: the upright force stands it up; without
// it the same drop leaves it lying.
TEST_F(Limbs, UprightForceStandsATiltedPlayerUp) {
  PlayerMotor* kept = Spawn(false, -6);
  PlayerMotor* unkept = Spawn(false, 6);
  ActorOf(unkept).GetComponent<SelfCorrection>()->ApplyForce = false;
  for (PlayerMotor* m : {kept, unkept}) ActorOf(m).transform().SetLocalEulerAngles({0, 0, 70});
  Physics(250);
  EXPECT_LT(std::fabs(Tilt(kept)), 12);
  EXPECT_TRUE(kept->Grounded());
  EXPECT_GT(std::fabs(Tilt(unkept)), 45);
  EXPECT_TRUE(AllFinite());
}

// The upright force is strong on the ground and weak in the air; a basket lets one side's
// players fall (Player2 the mirrored side, Player1 the other).
TEST_F(Limbs, UprightForceByGroundAndAfterABasket) {
  PlayerMotor* right = SpawnStanding(false, -4);
  PlayerMotor* left = SpawnStanding(true, 4);
  auto* upRight = ActorOf(right).GetComponent<SelfCorrection>();
  auto* upLeft = ActorOf(left).GetComponent<SelfCorrection>();
  EXPECT_EQ(upRight->selfCorrectionForce, upRight->upForce);
  right->StandStill = false;
  right->PlayerController_OnButtonChange(true, true);
  PhysicsUntil([&] { return !right->Grounded(); }, 20);
  Physics(3);
  EXPECT_EQ(upRight->selfCorrectionForce, upRight->airForce);

  upLeft->BasketBallController_onPlayerScored(PlayerEnum::Player1, nullptr, false, nullptr);
  upRight->BasketBallController_onPlayerScored(PlayerEnum::Player2, nullptr, false, nullptr);
  EXPECT_TRUE(upLeft->ApplyForce && upRight->ApplyForce) << "the other side's basket";
  upLeft->BasketBallController_onPlayerScored(PlayerEnum::Player2, nullptr, false, nullptr);
  upRight->BasketBallController_onPlayerScored(PlayerEnum::Player1, nullptr, false, nullptr);
  EXPECT_FALSE(upLeft->ApplyForce);
  EXPECT_FALSE(upRight->ApplyForce);
}

struct LimitCase {
  const char* name;
  bool facingLeft;
  JointAngleLimits2D right, left;
};

class LegLimits : public Limbs, public ::testing::WithParamInterface<LimitCase> {};

// The set-up's leg limits by facing, turned round once more for the mirrored side by the
// direction helper, which then goes; a standing player's legs stay within them.
TEST_P(LegLimits, SetByFacingAndHeldWhileStanding) {
  const LimitCase& c = GetParam();
  PlayerMotor* m = SpawnStanding(c.facingLeft);
  EXPECT_EQ(ActorOf(m).GetComponent<PlayerDirectionHelper>(), nullptr);
  for (bool right : {true, false}) {
    HingeJoint2D* h = LegHinge(m, right);
    JointAngleLimits2D want = right ? c.right : c.left;
    EXPECT_FLOAT_EQ(h->limits().min, want.min);
    EXPECT_FLOAT_EQ(h->limits().max, want.max);
    EXPECT_TRUE(h->useLimits());
    EXPECT_GE(h->jointAngle(), want.min - 3) << (right ? "right leg" : "left leg");
    EXPECT_LE(h->jointAngle(), want.max + 3) << (right ? "right leg" : "left leg");
  }
}

INSTANTIATE_TEST_SUITE_P(Facings, LegLimits,
                         ::testing::Values(LimitCase{"right_facing", false, {10, 50}, {-70, -40}},
                                           LimitCase{"left_facing", true, {-35, -5}, {30, 60}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The feet tip in the air (towards the ground for the right-facing side's turn, by the facing's
// sign) and come back to their landed angle; the knee snaps bent once per landing cool-down.
TEST_F(Limbs, FeetTipInTheAirAndLandBack) {
  for (bool left : {false, true}) {
    PlayerMotor* m = SpawnStanding(left, left ? 8.0f : -8.0f);
    LegController* leg = m->legControllers.front();
    float landed = leg->_footLandedRotation;
    EXPECT_FLOAT_EQ(leg->_footAirRotation, landed + (left ? 30.0f : -30.0f));
    m->StandStill = false;
    m->PlayerController_OnButtonChange(!left, true);
    m->PlayerController_OnButtonChange(!left, false);
    Physics(10);
    EXPECT_NEAR(Mathf::DeltaAngle(leg->transform().eulerAngles().z, leg->_footAirRotation), 0, 2.5f);
    ASSERT_TRUE(PhysicsUntil([&] { return m->Grounded(); }, 200));
    Physics(150);
    EXPECT_NEAR(Mathf::DeltaAngle(leg->transform().eulerAngles().z, landed), 0, 2.5f);
  }
}

TEST_F(Limbs, KneeSnapsOncePerLandingCoolDown) {
  PlayerMotor* m = SpawnStanding(false);
  LegController* leg = m->legControllers.front();
  Physics(60);  // past the cool-down of the first landing
  Transform& knee = leg->legTransform->transform();
  float rest = knee.localEulerAngles().z;
  leg->OnLand();
  float snapped = knee.localEulerAngles().z;
  EXPECT_NEAR(Mathf::DeltaAngle(rest, snapped), -30, 0.01f);
  leg->_targetFootRotation = leg->_footAirRotation;
  leg->OnLand();
  EXPECT_FLOAT_EQ(knee.localEulerAngles().z, snapped) << "within the cool-down";
  EXPECT_FLOAT_EQ(leg->_targetFootRotation, leg->_footLandedRotation) << "the foot still goes back";
  Step(6, 1.0f / 60.0f);
  EXPECT_NEAR(Mathf::DeltaAngle(rest, knee.localEulerAngles().z), 0, 0.01f) << "the knee turns back";
}

// Released without the ball, the ball arm's motor reaches up; held, the arm hangs.
TEST_F(Limbs, BallArmReachesUpWhileThePlayerMayMove) {
  for (bool left : {false, true}) {
    PlayerMotor* reaching = SpawnStanding(left, left ? 10.0f : -10.0f);
    PlayerMotor* holding = SpawnStanding(left, left ? 4.0f : -4.0f);
    holding->SetCanMove(false);
    Physics(100);
    EXPECT_TRUE(reaching->DunkArmHinge->useMotor());
    EXPECT_FALSE(holding->DunkArmHinge->useMotor());
    EXPECT_GT(reaching->DunkArmHinge->jointAngle(), 100) << (left ? "left facing" : "right facing");
    EXPECT_LT(std::fabs(holding->DunkArmHinge->jointAngle()), 30);
    Vector2 hand = reaching->dunkArmController->myHandTransform->transform().position();
    EXPECT_GT(hand.y, Position(reaching).y + 0.5f) << "the hand is above the body";
  }
}

// A "Ball" that touches the ball hand's trigger is offered to the ball; the holder's motor,
// free arm and ball arm motor learn it, and a second hand takes it from the first.
TEST_F(Limbs, TheHandTakesTheBall) {
  PlayerMotor* first = SpawnStanding(false, -1.5f);
  PlayerMotor* second = SpawnStanding(true, 1.5f);
  Physics(60);  // both ball arms up
  GameObject* ballObject = GameObject::Create("Basketball");
  ballObject->SetTag("Ball");
  ballObject->SetLayer(MatchLayers::Ball);
  auto* ball = ballObject->AddComponent<BasketBallController>();
  ballObject->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
  first->chargingThrow = true;
  ballObject->transform().SetPosition(first->dunkArmController->myHandTransform->transform().position());
  Physics(2);
  ASSERT_EQ(ball->Owner.get(), first);
  EXPECT_TRUE(first->hasBall);
  EXPECT_FALSE(first->chargingThrow) << "a grab cancels the charge";
  EXPECT_TRUE(first->nonDunkArmController->hasBall);
  EXPECT_FLOAT_EQ(first->dunkArmMotor.maxMotorTorque, 800);
  EXPECT_EQ(ballObject->transform().parent(), &first->dunkArmController->myHandTransform->transform());

  second->dunkArmController->GrabBall(ball);
  EXPECT_EQ(ball->Owner.get(), second);
  EXPECT_FALSE(first->hasBall);
  EXPECT_FALSE(first->nonDunkArmController->hasBall);
  EXPECT_FLOAT_EQ(first->dunkArmMotor.maxMotorTorque, 100);
  EXPECT_TRUE(second->hasBall);
  Physics(50);
  EXPECT_TRUE(AllFinite());
}

// A dunk hangs the ball hand on the rim anchor: the player hangs under it, its fall reversed
// and slowed at the moment of the basket.
TEST_F(Limbs, ADunkHangsThePlayerOnTheRim) {
  PlayerMotor* m = SpawnStanding(false);
  Vector2 hand = m->dunkArmController->myHandTransform->transform().position();
  NetController* net = Basket({hand.x + 0.3f, hand.y + 0.8f});
  GameObject* hoop = net->hoopAnchor;
  m->Rigidbody()->SetVelocity({0, -4});
  m->OnPlayerScored(net);
  EXPECT_NEAR(Velocity(m).y, 0.8f, 1e-4f);
  EXPECT_TRUE(m->dunkArmController->m_attached);
  Physics(150);
  Vector2 now = m->dunkArmController->myHandTransform->transform().position();
  EXPECT_LT(Vector2::Distance(now, hoop->transform().position()), 0.25f);
  EXPECT_LT(Position(m).y, hoop->transform().position().y);
  EXPECT_TRUE(AllFinite());

  m->dunkArmController->Detach();
  EXPECT_FALSE(m->dunkArmController->ArmToBasketHinge->enabled());
  Physics(200);
  EXPECT_TRUE(m->Grounded()) << "falls back to the floor";
}

// About one dunk in four is two-handed: the free arm leaves the physics and goes up too.
TEST_F(Limbs, AboutOneDunkInFourIsTwoHanded) {
  PlayerMotor* m = SpawnStanding(false);
  NetController* net = Basket({0, 0});
  DunkArmController* arm = m->dunkArmController;
  int twoHanded = 0;
  const int dunks = 400;
  for (int i = 0; i < dunks; ++i) {
    arm->attachArmToNet(net);
    if (arm->twoHandedDunk) {
      ++twoHanded;
      EXPECT_FALSE(arm->nonDunkArmRB2D->simulated());
    }
    arm->Detach();
    EXPECT_TRUE(arm->nonDunkArmRB2D->simulated());
  }
  EXPECT_GT(twoHanded, dunks / 4 - 35);
  EXPECT_LT(twoHanded, dunks / 4 + 35);
}

struct HeadCase {
  const char* tag;
  float speed;
  bool heard;        // some sound is played
  bool groundKnock;  // the loud head-on-ground sound
};

class HeadContacts : public Limbs, public ::testing::WithParamInterface<HeadCase> {};

// What a head contact sounds like; hit-player sounds play on a share of calls only.
TEST_P(HeadContacts, MakeTheirSounds) {
  const HeadCase& c = GetParam();
  PlayerMotor* m = SpawnStanding(false);
  auto* head = m->headCollider2D->GetComponent<HeadCollisionDetection>();
  auto* sfx = head->playerSFXController.get();
  sfx->pauseAfterSound = 0;
  int before = sfx->soundsPlayed;  // the landing's
  sfx->lastClip.clear();
  GameObject* other = GameObject::Create("Other");
  other->SetTag(c.tag);
  Collision2D hit;
  hit.gameObject = other;
  hit.relativeVelocity = {0, -c.speed};
  for (int i = 0; i < 40; ++i) head->OnCollisionEnter2D(hit);
  EXPECT_EQ(sfx->soundsPlayed > before, c.heard);
  if (c.heard) {
    EXPECT_EQ(sfx->lastClip == "PlayerHeadHitGround", c.groundKnock);
  }
  EXPECT_FALSE(m->_dizzy) << "only the ring makes a fast player dizzy";
}

INSTANTIATE_TEST_SUITE_P(Tags, HeadContacts,
                         ::testing::Values(HeadCase{"Ground", 5, true, false}, HeadCase{"Ground", 18, true, true},
                                           HeadCase{"Head", 2, false, false}, HeadCase{"Head", 4, true, false},
                                           HeadCase{"Body", 1, true, false}, HeadCase{"Untagged", 20, false, false}),
                         [](const auto& info) {
                           return std::string(info.param.tag) + "_" +
                                  std::to_string(static_cast<int>(info.param.speed));
                         });

// While the app is paused the bodies stand still, even if frames go on; they get their
// motion back when it resumes.
TEST_F(Limbs, PauseFreezesTheBodies) {
  PlayerMotor* m = SpawnStanding(false);
  m->Rigidbody()->SetVelocity({3, 6});
  Application::SetPaused(true);
  Vector2 held = Position(m);
  Physics(30);
  EXPECT_LT(Vector2::Distance(Position(m), held), 1e-3f);
  EXPECT_EQ(m->Rigidbody()->bodyType(), RigidbodyType2D::Kinematic);
  Application::SetPaused(false);
  EXPECT_EQ(m->Rigidbody()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(Velocity(m), Vector2(3, 6));
  Physics(5);
  EXPECT_GT(Position(m).y, held.y + 0.1f);
}

// The free arm's offset turns with the facing.
TEST_F(Limbs, FreeArmOffsetFollowsTheFacing) {
  PlayerMotor* right = SpawnStanding(false, -4);
  PlayerMotor* left = SpawnStanding(true, 4);
  EXPECT_LT(right->nonDunkArmController->rotationOffset, 0);
  EXPECT_GT(left->nonDunkArmController->rotationOffset, 0);
}

// A foot on another player's head stands: the player can hop from there. Standing there
// keeps its body below the height at which the motor forgets its ground contacts.
TEST_F(Limbs, AFootOnAnotherPlayersHeadStands) {
  SpawnStanding(true, 0);
  PlayerMotor* top = Spawn(false, 0.1f);
  ASSERT_TRUE(PhysicsUntil([&] { return top->Grounded() && Position(top).y > CourtFloorTop + 2.5f; }, 150))
      << "lands on the head, not on the floor";
  EXPECT_LT(Position(top).y, 0);
  Physics(1);
  ASSERT_TRUE(top->Grounded()) << "the count outlives the next step";
  int jumps = 0;
  ScopedConnection jumped = top->Del_OnJump.Subscribe([&] { ++jumps; });
  top->StandStill = false;
  top->PlayerController_OnButtonChange(true, true);
  EXPECT_EQ(jumps, 1);
  EXPECT_GT(Velocity(top).y, 5);
  Physics(200);
  EXPECT_TRUE(AllFinite());
}

}  // namespace
}  // namespace slamvik::testing
