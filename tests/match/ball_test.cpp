// The match ball with the match's own players (two a side): who holds it after grabs, steals,
// passes and throws, what each counts, and the zone a throw reports for where its thrower
// stood.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/ai_controller.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/player_controller.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class MatchBall : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadMatch(1, [](BaseGameSettings& r) { r.SetPlayersPerTeam(2); });
    CreateCourtFloor();
    KickOff();
    ASSERT_EQ(gc->_playerGOList.size(), 4u);
    ASSERT_TRUE(ball());
    grabbed = ball()->Del_OnBallGrabbed.Subscribe([this](PlayerMotor* m) { lastGrabbed = m; });
    thrown = ball()->Del_OnBallThrown.Subscribe([this](PlayerMotor* m) { lastThrown = m; });
    tackles = gc->Del_Tackle.Subscribe([this] { ++tackleCount; });
  }
  // Spawn order: left 0, right 0, left 1, right 1.
  PlayerMotor* Left(int k) const { return MotorAt(2 * k); }
  PlayerMotor* Right(int k) const { return MotorAt(2 * k + 1); }
  PlayerMotor* MotorAt(int index) const {
    return gc->_playerGOList.at(static_cast<size_t>(index))->GetComponentInChildren<PlayerMotor>();
  }
  // The hand touches the ball once its cool-down is over (the test does not wait it out).
  bool Grab(PlayerMotor* m, bool waitCoolDown = true) {
    if (waitCoolDown) ball()->_grabTimer = 0;
    return ball()->BasketBallCollider_OnBallGrabbed(m, m->dunkArmController->myHandTransform);
  }
  void Throw(PlayerMotor* m) {
    Vector2 aim = gc->GetTargetNetForThrow(m->facingLeft);
    ball()->ThrowAtTarget(aim, 0.05f, 1, ShotDeviation::NormalRandomized, 60, m->facingLeft);
  }
  bool Held() const {
    return ball()->Owner && !ball()->GetComponent<Rigidbody2D>() &&
           ball()->transform().parent() == &ball()->AttachPoint->transform();
  }

  PlayerMotor* lastGrabbed = nullptr;
  PlayerMotor* lastThrown = nullptr;
  int tackleCount = 0;
  ScopedConnection grabbed, thrown, tackles;
};

// A grab and a steal take the ball into the drawn player's hand from where it was: it does not
// jump on the grab, and it ends in the hand, above the floor. (A flat shoulder once made the hand
// have no inverse, and the ball was put far off, often under the floor.)
TEST_F(MatchBall, GrabAndStealBringTheBallIntoTheHandFromWhereItWas) {
  BasketBallController* b = ball();
  for (PlayerMotor* m : {Left(0), Right(0)}) {
    SCOPED_TRACE(m == Left(0) ? "grab" : "steal");
    Vector3 before = b->transform().position();
    ASSERT_TRUE(Grab(m));
    Vector3 after = b->transform().position();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    Step(30, Frame);  // the move into the hand is over
    Vector3 hand = m->dunkArmController->myHandTransform->transform().position();
    Vector3 held = b->transform().position();
    EXPECT_NEAR(held.x, hand.x, 1e-3f);
    EXPECT_NEAR(held.y, hand.y, 1e-3f);
    EXPECT_GT(held.y, CourtFloorTop);
  }
}

// Loose ball, a grab, a refused grab inside the cool-down, a steal, a throw, a team-mate's
// take of the loose ball (a pass) and the thrower's own pick-up (a rebound).
TEST_F(MatchBall, GrabStealPassAndThrowChangeHands) {
  BasketBallController* b = ball();
  ASSERT_TRUE(Grab(Left(0)));
  EXPECT_TRUE(Held());
  EXPECT_EQ(b->Owner.get(), Left(0));
  EXPECT_EQ(lastGrabbed, Left(0));
  EXPECT_TRUE(Left(0)->hasBall);
  EXPECT_EQ(b->GetCurrentTeamHolder(), InPlayTeam::Left);

  EXPECT_FALSE(Grab(Right(0), false)) << "within a second of the last grab";
  EXPECT_EQ(b->Owner.get(), Left(0));

  ASSERT_TRUE(Grab(Right(0)));
  EXPECT_EQ(b->Owner.get(), Right(0));
  EXPECT_FALSE(Left(0)->hasBall);
  EXPECT_EQ(gc->rightTeamGameData.ballSteals, 1);
  EXPECT_EQ(gc->leftTeamGameData.ballSteals, 0);
  EXPECT_EQ(tackleCount, 1);
  EXPECT_EQ(b->GetCurrentTeamHolder(), InPlayTeam::Right);

  Throw(Right(0));
  EXPECT_EQ(lastThrown, Right(0));
  EXPECT_FALSE(b->Owner);
  EXPECT_TRUE(b->ballIsThrown);
  ASSERT_NE(b->GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_LT(b->GetComponent<Rigidbody2D>()->velocity().x, 0) << "towards the left basket";
  EXPECT_EQ(b->GetCurrentTeamHolder(), InPlayTeam::None);

  ASSERT_TRUE(Grab(Right(1)));
  EXPECT_EQ(gc->rightTeamGameData.passes, 1);
  EXPECT_EQ(gc->rightTeamGameData.rebounds, 0);
  Throw(Right(1));
  ASSERT_TRUE(Grab(Right(1)));
  EXPECT_EQ(gc->rightTeamGameData.rebounds, 1);
  EXPECT_EQ(tackleCount, 1) << "loose-ball grabs tackle nobody";

  // A team-mate touching the held ball takes it: a tackle, no steal.
  ASSERT_TRUE(Grab(Right(0)));
  EXPECT_EQ(b->Owner.get(), Right(0));
  EXPECT_EQ(tackleCount, 2);
  EXPECT_EQ(gc->rightTeamGameData.ballSteals, 1);
  EXPECT_EQ(gc->leftTeamGameData.passes + gc->leftTeamGameData.rebounds + gc->leftTeamGameData.ballSteals, 0);
}

// For half a second after a throw the thrower's side passes through the ball: every head and
// body shape of each of its rigs, the shoulders too (a standing thrower's shoulders once stopped
// its own throw), while the other side's shapes still meet it; afterwards both sides do.
TEST_F(MatchBall, AThrownBallPassesThroughEveryHeadAndBodyShapeOfTheThrowersSide) {
  BasketBallController* b = ball();
  ASSERT_TRUE(Grab(Left(0)));
  Throw(Left(0));
  Collider2D* own = b->GetComponent<Collider2D>();
  ASSERT_TRUE(own);
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  auto shapes = [&](PlayerMotor* m) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : m->transform().parent()->gameObject().GetComponentsInChildren<Collider2D>(true)) {
      const int layer = c->gameObject().layer();
      if (layer == b->layerBody || layer == b->layerHead) found.push_back(c);
    }
    return found;
  };
  const auto thrower = shapes(Left(0)), mate = shapes(Left(1)), opponent = shapes(Right(0));
  ASSERT_GT(thrower.size(), 2u) << "more than the head and the body";
  for (Collider2D* c : thrower) EXPECT_TRUE(world.GetIgnoreCollision(own, c)) << c->gameObject().name();
  for (Collider2D* c : mate) EXPECT_TRUE(world.GetIgnoreCollision(own, c)) << c->gameObject().name();
  for (Collider2D* c : opponent) EXPECT_FALSE(world.GetIgnoreCollision(own, c)) << c->gameObject().name();
  StepSeconds(0.6f);
  ASSERT_EQ(ball(), b) << "the same ball, still in play";
  for (Collider2D* c : thrower) EXPECT_FALSE(world.GetIgnoreCollision(own, c)) << c->gameObject().name();
}

struct ZoneCase {
  const char* name;
  bool userSide;
  float x;  // where the thrower's body stands
  int zone;
};

class ThrowZone : public MatchBall, public ::testing::WithParamInterface<ZoneCase> {};

// In two a side the baskets stand at +-16 and the three-point line 9.41 from each. The zone
// is that of the thrower's side's active player, who is the thrower here.
TEST_P(ThrowZone, ReportsTwoInsideAndThreeOutsideTheLine) {
  const ZoneCase& c = GetParam();
  PlayerMotor* m = c.userSide ? Left(0) : Right(0);
  if (c.userSide)
    ASSERT_EQ(gc->activeUserTeamPlayer->Motor.get(), m);
  else
    gc->activeAITeamPlayer = m->GetComponentInParent<AI_Controller>();
  ASSERT_TRUE(Grab(m));
  Vector3 at = m->transform().position();
  m->transform().SetPosition({c.x, at.y, at.z});
  int zone = -1;
  ScopedConnection made = gc->Del_ThrowMade.Subscribe([&](int z) { zone = z; });
  Throw(m);
  EXPECT_EQ(zone, c.zone);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, ThrowZone,
    ::testing::Values(ZoneCase{"UserUnderTheBasket", true, 14, 2}, ZoneCase{"UserJustInside", true, 6.8f, 2},
                      ZoneCase{"UserJustOutside", true, 6.4f, 3}, ZoneCase{"UserFromOwnHalf", true, -2, 3},
                      ZoneCase{"ComputerInside", false, -10, 2}, ZoneCase{"ComputerOutside", false, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slamvik::testing
