// Bodies and transforms: the physics model of docs/architecture.md.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/pose_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using BodyTest = PhysicsTest;

TEST_F(BodyTest, AFallingBoxComesToRestOnTheGroundAndDrivesItsTransform) {
  Ground(0);
  GameObject* box = Box("Box", {0, 3});
  box->transform().SetLocalPosition({0, 3, 5});
  Steps(150);
  Vector3 p = box->transform().position();
  EXPECT_NEAR(p.y, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(p.z, 5.0f);  // depth is the game's, physics keeps it
  EXPECT_TRUE(box->GetComponent<Rigidbody2D>()->velocity().magnitude() < 0.05f);
}

}  // namespace
}  // namespace slamvik::testing
