// The area effector: a steady push on the bodies inside its trigger.
#include <gtest/gtest.h>

#include "engine/physics/area_effector_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using EffectorTest = PhysicsTest;

TEST_F(EffectorTest, BodiesInsideArePushedAlongTheAngleAndOnlyThoseOfItsLayers) {
  world->SetGravity({0, 0});
  GameObject* area = Trigger("Basket", {0, 0}, {4, 4});
  auto* push = area->AddComponent<AreaEffector2D>();
  push->SetForceAngle(180);  // towards the court's centre, for the right basket
  push->SetForceMagnitude(10);
  push->SetColliderMask(1u << 11);
  GameObject* player = Box("Player", {0, 1}, {0.5f, 0.5f});
  player->SetLayer(11);
  GameObject* ball = Ball("Ball", {0, -1});
  ball->SetLayer(10);
  GameObject* outside = Box("Outside", {10, 0}, {0.5f, 0.5f});
  outside->SetLayer(11);
  Steps(20);
  Vector2 v = player->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_LT(v.x, -1.0f);  // about F/m * t = 10 * 0.4 s
  EXPECT_NEAR(v.y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody2D>()->velocity().x, 0);     // not its layer
  EXPECT_FLOAT_EQ(outside->GetComponent<Rigidbody2D>()->velocity().x, 0);  // not inside
  Steps(100);                                                              // pushed out
  float leftAt = player->GetComponent<Rigidbody2D>()->velocity().x;
  Steps(20);
  EXPECT_FLOAT_EQ(player->GetComponent<Rigidbody2D>()->velocity().x, leftAt);  // no push outside
  EXPECT_LT(player->transform().position().x, -2.0f);

  push->SetEnabled(false);
  player->transform().SetPosition({0, 1, 0});
  player->GetComponent<Rigidbody2D>()->SetVelocity({});
  Steps(20);
  EXPECT_FLOAT_EQ(player->GetComponent<Rigidbody2D>()->velocity().x, 0);
}

}  // namespace
}  // namespace slamvik::testing
