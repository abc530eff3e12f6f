// The debug shapes: every collider, joint and contact, in world coordinates.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using DebugDrawTest = PhysicsTest;

// Counts the shapes that match both the source and the kind, so a trigger's polygon is not mixed
// up with a solid collider's.
int Count(const std::vector<DebugShape2D>& shapes, DebugShape2D::Source s, DebugShape2D::Kind k) {
  return static_cast<int>(
      std::count_if(shapes.begin(), shapes.end(), [&](const DebugShape2D& d) { return d.source == s && d.kind == k; }));
}

TEST_F(DebugDrawTest, ListsCollidersJointsAndContacts) {
  using K = DebugShape2D::Kind;
  using S = DebugShape2D::Source;
  Ground(0);
  GameObject* ball = Ball("Ball", {3, 0.25f});
  Trigger("Zone", {-5, 3}, {1, 1});
  GameObject* limb = Box("Limb", {0, 2}, {0.2f, 1});
  // The limb's centre is at y 2, so its anchor, half a unit up, lies at 2.5, the same point as the
  // connected anchor. The hinge starts out satisfied and the limb hangs still near x 0.
  auto* hinge = limb->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({0, 0.5f});
  hinge->SetConnectedAnchor({0, 2.5f});
  limb->AddComponent<CapsuleCollider2D>();
  Steps(10);
  auto shapes = world->DebugShapes();
  EXPECT_EQ(Count(shapes, S::Collider, K::Polygon), 3);  // ground, limb box, capsule side
  EXPECT_EQ(Count(shapes, S::Collider, K::Circle), 3);   // ball, capsule ends
  EXPECT_EQ(Count(shapes, S::Trigger, K::Polygon), 1);
  EXPECT_EQ(Count(shapes, S::Joint, K::Segment), 1);
  EXPECT_GE(Count(shapes, S::Contact, K::Point), 1);  // the resting ball
  // The ball is the one circle near x 3, since the capsule's ends hang with the limb near x 0. For
  // a circle, points[0] is the centre in world coordinates, so it must agree with the transform.
  auto circle = std::find_if(shapes.begin(), shapes.end(), [&](const DebugShape2D& d) {
    return d.kind == K::Circle && std::fabs(d.points[0].x - 3) < 0.05f;
  });
  ASSERT_NE(circle, shapes.end());
  EXPECT_NEAR(circle->radius, 0.25f, 1e-4f);
  EXPECT_NEAR(circle->points[0].y, ball->transform().position().y, 1e-4f);
}

}  // namespace
}  // namespace slamvik::testing
