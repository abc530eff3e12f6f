// Baskets decide that the ball went through: the top score trigger, then the bottom one,
// within the band round the hoop; a counted basket blocks another for 2 s.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/cloth_net.h"
#include "src/match/ballistic_trajectory.h"
#include "tests/match/basket_fixture.h"

namespace slamvik::testing {
namespace {

class EveryBasketTest : public BasketTest, public ::testing::WithParamInterface<std::tuple<NetType, bool>> {};

TEST_P(EveryBasketTest, BuildsFacingTheCourtAndCountsABallDroppedThroughOnce) {
  auto [type, right] = GetParam();
  NetController* net;
  {
    LoggedErrors errors;
    net = SpawnBasket(type, right);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(errors.count, 0) << errors.last;  // its content file reads cleanly
  }
  Vector3 c = HoopCentre(net);
  EXPECT_NEAR(std::fabs(c.x), CourtX, 1e-4f);
  // The 3D turn puts the rim's front towards the court's centre and the board behind.
  EXPECT_LT(std::fabs(net->hoopAnchor->transform().position().x), std::fabs(c.x));
  EXPECT_GT(std::fabs(net->backboardController->transform().position().x), std::fabs(c.x));
  EXPECT_NEAR(net->throwTargetTransform->transform().position().x, c.x, 1e-4f);
  EXPECT_GT(Height(net->topScoreTrigger), Height(net->bottomScoreTrigger));

  BasketBallController* ball = Ball({c.x, c.y + 1.2f});
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 2));
  EXPECT_FALSE(lastWasDunk);
  // A free ball after a throw from the three-point zone (the default zone) is worth 3.
  EXPECT_EQ(right ? gc->leftTeamScore : gc->rightTeamScore, 3);
  EXPECT_EQ(right ? gc->rightTeamScore : gc->leftTeamScore, 0);
  EXPECT_TRUE(net->scored());
  EXPECT_TRUE(ball->scored);

  // Through again at once: the basket is still counted and does not count twice.
  Place(ball, {c.x, c.y + 1.2f});
  StepSeconds(0.9f);
  EXPECT_EQ(scores, 1);
  // Once the reset time is over, a new passage counts again.
  ASSERT_TRUE(StepUntil([&] { return !net->scored(); }, 1.2f));
  Place(ball, {c.x, c.y + 1.2f});
  ASSERT_TRUE(StepUntil([&] { return scores == 2; }, 0.8f));
}

INSTANTIATE_TEST_SUITE_P(NetTypesAndSides, EveryBasketTest,
                         ::testing::Combine(::testing::Values(NetType::Simple, NetType::WaterBase, NetType::Large,
                                                              NetType::SimpleHanging, NetType::SimpleBendedPole),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(NetTypeName(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "Right" : "Left");
                         });

struct Throw {
  float x, angle;
};
void PrintTo(const Throw& t, std::ostream* os) { *os << "from x " << t.x << " at " << t.angle; }

class SolvedThrowIntoBasketTest : public BasketTest, public ::testing::WithParamInterface<Throw> {};

// What the ball's throw does: aim at the basket's throw target with the solver at the throw's
// angle, from the hand's height anywhere on the court. The ball drops through the hoop (a flat
// 50 degree throw from under the basket arrives almost level and meets the front of the rim,
// as it should).
TEST_P(SolvedThrowIntoBasketTest, ScoresFromAcrossTheCourt) {
  NetController* net = SpawnBasket();
  Vector2 from{GetParam().x, 1.5f};
  Vector3 aim = net->throwTargetTransform->transform().position();
  Vector3 v = Brendor::Physics::BallisticTrajectory::HitTargetByAngle(from, aim, {0, -9.81f, 0}, GetParam().angle);
  ASSERT_GT(v.magnitude(), 0);
  Ball(from, v);
  EXPECT_TRUE(StepUntil([&] { return scores == 1; }, 4))
      << gc->ballRef->transform().position().x << " " << gc->ballRef->transform().position().y;
  EXPECT_EQ(gc->leftTeamScore, 3);
}

INSTANTIATE_TEST_SUITE_P(StartsAndAngles, SolvedThrowIntoBasketTest,
                         ::testing::Values(Throw{-6, 50}, Throw{-6, 60}, Throw{-6, 70}, Throw{0, 50}, Throw{0, 60},
                                           Throw{0, 70}, Throw{5, 50}, Throw{5, 60}, Throw{5, 70}, Throw{9, 60},
                                           Throw{9, 70}));

// Up through the hoop from below and back down: the bottom trigger came first, so nothing
// counts, unless the ball first rose out of the band above the hoop.
TEST_F(BasketTest, ABallFromBelowCountsOnlyAfterLeavingTheBandAbove) {
  NetController* net = SpawnBasket();
  Vector3 c = HoopCentre(net);
  float top = Height(net->topScoreTrigger);
  float bandTop = top + net->topScoreTriggerOffset;
  float startY = Height(net->bottomScoreTrigger) - 0.9f;
  auto launchTo = [&](float apex) { return std::sqrt(2 * 9.81f * (apex - startY)) + 0.1f; };

  BasketBallController* ball = Ball({c.x, startY}, {0, launchTo(bandTop - 0.35f)});
  ASSERT_TRUE(StepUntil([&] { return ball->transform().position().y > top; }, 1));
  StepUntil([&] { return ball->transform().position().y < startY; }, 2);
  EXPECT_EQ(scores, 0);
  EXPECT_FALSE(net->topTriggeredFirst());

  Place(ball, {c.x, startY}, {0, launchTo(bandTop + 0.5f)});
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 2));
  EXPECT_EQ(gc->leftTeamScore, 3);
}

// The ball comes to rest in the net (a ledge stands in for the net's bottom, inside the
// bottom trigger) after bouncing back up through the hoop: one basket, however long it lies.
TEST_F(BasketTest, ABallRestingInTheNetCountsOnce) {
  NetController* net = SpawnBasket();
  Vector3 c = HoopCentre(net);
  float bottom = Height(net->bottomScoreTrigger);
  GameObject* ledge = GameObject::Create("NetBottom");
  ledge->transform().SetPosition({c.x, bottom - BallRadius + 0.05f - 0.1f, 0});
  ledge->AddComponent<BoxCollider2D>()->SetSize({1, 0.2f});

  BasketBallController* ball = Ball({c.x, c.y + 1.2f});
  ball->GetComponent<CircleCollider2D>()->SetBounciness(0.5f);
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 2));
  float highest = -100;
  for (int i = 0; i < 160; ++i) {  // 2.7 s: past the reset time, before the next kick-off
    Step(1, Frame);
    highest = std::max(highest, ball->transform().position().y);
  }
  EXPECT_GT(highest, Height(net->topScoreTrigger));  // it bounced back through the hoop
  EXPECT_EQ(scores, 1);
  EXPECT_EQ(gc->leftTeamScore, 3);
  EXPECT_NEAR(ball->transform().position().y, bottom + 0.05f, 0.05f);  // lying in the trigger
  EXPECT_FALSE(net->scored());
}

// A dunk into the dunker's own side's basket is refused and leaves nothing behind; the other
// side's dunk counts 2 and, moving fast enough, strikes the backboard.
TEST_F(BasketTest, DunksCountOnlyIntoTheOtherSidesBasket) {
  NetController* net = SpawnBasket();
  Vector3 c = HoopCentre(net);
  BasketBallController* ball = Ball({c.x, c.y + 1.2f});
  PlayerMotor* opponent = AddPlayer("Opponent");
  opponent->facingLeft = true;  // the right side, whose basket this is
  ball->Owner = opponent;
  // Just through the bottom trigger, still within the band: the passage is over.
  float bottom = Height(net->bottomScoreTrigger);
  ASSERT_TRUE(StepUntil([&] { return ball->transform().position().y < bottom - 0.5f; }, 1.5f));
  EXPECT_EQ(scores, 0);
  EXPECT_EQ(gc->leftTeamScore + gc->rightTeamScore, 0);
  EXPECT_FALSE(net->scored());
  EXPECT_FALSE(net->topTriggeredFirst());
  EXPECT_FALSE(net->bottomTriggered());
  EXPECT_FALSE(ball->scored);

  PlayerMotor* user = AddPlayer("User");
  ball->Owner = user;
  // Moving 0.3 a physics step, past the board's 0.2.
  Place(ball, {c.x, c.y + 1.2f}, {0, -15});
  ASSERT_TRUE(StepUntil([&] { return scores == 1; }, 2));
  EXPECT_TRUE(lastWasDunk);
  EXPECT_EQ(gc->leftTeamScore, 2);
  EXPECT_TRUE(gc->isItADunk);
  EXPECT_EQ(boardBreaks, 1);
  EXPECT_EQ(net->backboardController->isShattered, 1);
}

// Every new ball is the one sphere that pushes the cloth: no point of the net is inside the
// ball as it passes, though the net's bottom ring is narrower than the ball.
TEST_F(BasketTest, TheNetMakesWayForTheBall) {
  NetController* net = SpawnBasket();
  auto* cloth = net->netGraphic->GetComponent<ClothNet>();
  Vector3 c = HoopCentre(net);
  BasketBallController* ball = Ball({c.x, c.y + 1.2f});
  auto* sphere = ball->GetComponentInChildren<SphereCollider>();
  float nearest = 100;
  float lowestNet = 100;
  for (int i = 0; i < 60; ++i) {
    Step(1, Frame);
    for (Vector3 p : cloth->points()) {
      nearest = std::min(nearest, Vector3::Distance(p, sphere->worldCenter()));
      lowestNet = std::min(lowestNet, p.y);
    }
  }
  EXPECT_LT(ball->transform().position().y, lowestNet);  // it went all the way through
  EXPECT_GE(nearest, BallRadius - 0.005f);
}

}  // namespace
}  // namespace slamvik::testing
