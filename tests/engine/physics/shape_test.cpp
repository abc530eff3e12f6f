// Collider shapes: capsules, outlines of any shape, edges, and what is refused.
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

using ShapeTest = PhysicsTest;

TEST_F(ShapeTest, ACapsuleIsRoundAtItsEnds) {
  GameObject* leg = GameObject::Create("Leg");
  auto* capsule = leg->AddComponent<CapsuleCollider2D>();
  // The round ends have radius 0.25 and centres at y = 0.75 and -0.75. The point (0.22, 0.95) is
  // about 0.3 from the upper centre and so outside, though the bounding box contains it.
  capsule->SetSize({0.5f, 2});
  EXPECT_TRUE(capsule->OverlapPoint({0, 0.95f}));
  EXPECT_TRUE(capsule->OverlapPoint({0.24f, 0}));
  EXPECT_FALSE(capsule->OverlapPoint({0.22f, 0.95f}));  // the corner of its box is cut off
  capsule->SetDirection(CapsuleDirection2D::Horizontal);
  EXPECT_TRUE(capsule->OverlapPoint({0.95f, 0}) == false);  // size is across now: a 0.5 circle
  capsule->SetSize({2, 0.5f});
  EXPECT_TRUE(capsule->OverlapPoint({0.95f, 0}));
  leg->transform().SetLocalScale({1, 2, 1});
  // The capsule now lies along x with a half height of 0.25. Scaling y by 2 makes that 0.5, which
  // takes in 0.45.
  EXPECT_TRUE(capsule->OverlapPoint({0, 0.45f}));  // scaled up across
}

TEST_F(ShapeTest, OutlinesWithManyPointsOrDentsAreSolidEverywhereInside) {
  GameObject* disc = GameObject::Create("Disc");
  std::vector<Vector2> ring;
  // Sixteen corners on the unit circle, counterclockwise. The flat sides come no nearer to the
  // centre than about 0.98, so 0.9 is inside, while (0.8, 0.8) is 1.13 away and outside.
  for (int i = 0; i < 16; ++i) {
    float a = i * 2 * Mathf::PI / 16;
    ring.push_back({std::cos(a), std::sin(a)});
  }
  auto* poly = disc->AddComponent<PolygonCollider2D>();
  poly->SetPoints(ring);
  EXPECT_TRUE(poly->OverlapPoint({0.9f, 0}));
  EXPECT_TRUE(poly->OverlapPoint({0, -0.9f}));
  EXPECT_FALSE(poly->OverlapPoint({0.8f, 0.8f}));
  // Clockwise and mirrored outlines are the same solid.
  std::reverse(ring.begin(), ring.end());
  poly->SetPoints(ring);
  // The negative scale mirrors the reversed ring and also stretches it, so 1.8 here stands for 0.9
  // in the ring's own units.
  disc->transform().SetLocalScale({-2, 1, 1});
  EXPECT_TRUE(poly->OverlapPoint({1.8f, 0}));
}

// Each bad shape must cost an error and no more: the world goes on stepping, and the colliders
// that kept a usable shape still carry weight.
TEST_F(ShapeTest, DegenerateShapesAreLeftOutWithAnError) {
  LoggedErrors errors;
  GameObject* bad = GameObject::Create("Bad");
  bad->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});            // a line
  bad->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0.001f, 0}, {0, 0.001f}});  // too small
  bad->AddComponent<BoxCollider2D>()->SetSize({0, 1});
  bad->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {0, 0}});
  bad->AddComponent<CircleCollider2D>()->SetRadius(-1);                           // refused, keeps 0.5
  bad->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {NAN, 1}, {1, 0}});  // refused
  GameObject* falling = Box("Falling", {0, 3});
  Steps(60);
  EXPECT_GE(errors.count, 6);
  EXPECT_TRUE(world->OverlapPoint({0, 0.2f}));         // the kept circle and the default square
  // In 1.2 s of free fall the box would drop about 7, to y = -4, so this height shows that
  // something caught it.
  EXPECT_GT(falling->transform().position().y, 0.4f);  // lands on them, nothing crashed
}

// A scale of zero is an ordinary state, as when an object shrinks away, and must stay silent. A
// collider whose own size is zero is reported instead, as the neighbouring tests show.
TEST_F(ShapeTest, AColliderScaledToNothingHasNoShapeAndLogsNothing) {
  LoggedErrors errors;
  GameObject* bird = GameObject::Create("Bird");
  auto* box = bird->AddComponent<BoxCollider2D>();
  for (float s : {1.0f, 0.5f, 0.1f, 0.0f}) {
    bird->transform().SetLocalScale({s, s, 1});
    Steps(1);
  }
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  EXPECT_EQ(errors.count, 0);
  // The shape has to return as soon as the scale does, with no step in between.
  bird->transform().SetLocalScale({1, 1, 1});
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
}

TEST_F(ShapeTest, ADegenerateShapeIsReportedOnceNotEveryStep) {
  LoggedErrors errors;
  GameObject* body = Box("Body", {0, 3});
  GameObject* part = GameObject::Create("Part", &body->transform());
  // The fault is in the collider's own size, so moving the part cannot cure it. Ten steps of
  // moving must still leave the error count at 1.
  part->AddComponent<BoxCollider2D>()->SetSize({0, 1});
  for (int i = 0; i < 10; ++i) {
    part->transform().SetLocalPosition({0.1f * i, 0, 0});  // rebuilt each step
    Steps(1);
  }
  EXPECT_EQ(errors.count, 1);
}

TEST_F(ShapeTest, AnEdgeHoldsUpWhatFallsOnIt) {
  GameObject* floor = GameObject::Create("Floor");
  // A shallow V with its lowest point at (0, -1), straight below the ball. The ball's centre has
  // to stay above that point after 3 s, whereas one that fell through would be far below.
  floor->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, -1}, {5, 0}});
  GameObject* ball = Ball("Ball", {0, 2});
  Steps(150);
  EXPECT_NEAR(ball->transform().position().x, 0, 0.1f);  // rolled into the dip
  EXPECT_GT(ball->transform().position().y, -1);
}

TEST_F(ShapeTest, ShapesFollowChangesOfSizeScaleAndOffset) {
  GameObject* g = GameObject::Create("G");
  auto* box = g->AddComponent<BoxCollider2D>();
  EXPECT_FALSE(box->OverlapPoint({0.9f, 0}));
  box->SetSize({2, 1});
  EXPECT_TRUE(box->OverlapPoint({0.9f, 0}));
  box->SetOffset({0, 5});
  EXPECT_TRUE(box->OverlapPoint({0.9f, 5}));
  g->transform().SetLocalScale({1, 3, 1});
  // The offset becomes 5 * 3 = 15 and the half height 0.5 * 3 = 1.5, so the box spans y 13.5 to
  // 16.5 and 16.4 is just inside.
  EXPECT_TRUE(box->OverlapPoint({0.9f, 16.4f}));  // offset scales too
  box->SetTrigger(true);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(box->OverlapPoint({0.9f, 16.4f}));
}

}  // namespace
}  // namespace slamvik::testing
