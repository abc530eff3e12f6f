// Queries: rays, overlaps and points, with layer masks and triggers.
#include <gtest/gtest.h>

#include "engine/physics/polygon_collider_2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// The ground's top is at y = 0. The zone spans x 1.5 to 2.5 and the wall x 4.5 to 5.5, both from y
// 0 to 2, leaving a gap of 2 between them. The numbers in the tests follow from these edges.
class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ground = Ground(0);
    wall = Box("Wall", {5, 1}, {1, 2});
    // Box makes a body that falls and can be pushed; a static one keeps the wall's edges where the
    // tests expect them.
    wall->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    wall->SetTag("Wall");
    wall->SetLayer(9);
    zone = Trigger("Zone", {2, 1}, {1, 2});
  }
  GameObject *ground, *wall, *zone;
};

TEST_F(QueryTest, ARayFindsTheNearestHitAndAllHitsInOrder) {
  RaycastHit2D hit = world->Raycast({0, 1}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, zone->GetComponent<Collider2D>());  // triggers are hit by default
  EXPECT_NEAR(hit.point.x, 1.5f, 0.02f);
  EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);

  // The direction has length 2, not 1, and the hits must still come out nearest first.
  auto all = world->RaycastAll({0, 1}, {2, 0}, 20);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "Zone");
  EXPECT_EQ(all[1].collider->gameObject().name(), "Wall");
  EXPECT_EQ(all[1].rigidbody, wall->GetComponent<Rigidbody2D>());
  EXPECT_LT(all[0].distance, all[1].distance);

  world->SetQueriesHitTriggers(false);
  EXPECT_EQ(world->Raycast({0, 1}, {1, 0}).collider->gameObject().name(), "Wall");
  // With triggers off the first thing in the way is the wall, whose face is 4.5 away, beyond the
  // limit of 3.
  EXPECT_FALSE(world->Raycast({0, 1}, {1, 0}, 3));               // too short
  EXPECT_FALSE(world->Raycast({0, 1}, {1, 0}, 20, ~(1u << 9)));  // wall's layer masked out
  EXPECT_EQ(world->Raycast({0, 1}, {0, -1}).collider->gameObject().tag(), "Ground");
  // The default mask leaves this layer out, so the wall vanishes from a plain ray and comes back
  // only when AllLayers is passed.
  wall->SetLayer(2);  // "Ignore Raycast"
  EXPECT_FALSE(world->Raycast({0, 1}, {1, 0}));
  EXPECT_TRUE(world->Raycast({0, 1}, {1, 0}, 20, PhysicsWorld2D::AllLayers));
}

TEST_F(QueryTest, BadRaysHitNothing) {
  EXPECT_FALSE(world->Raycast({0, 1}, {0, 0}));
  EXPECT_FALSE(world->Raycast({0, 1}, {1, 0}, 0));
  EXPECT_FALSE(world->Raycast({NAN, 1}, {1, 0}));
  EXPECT_TRUE(world->RaycastAll({0, 1}, {1, 0}, -5).empty());
  // The wall's far face is 0.5 away and the ray is 0.2 long. A shape that already contains the
  // start does not count as a hit.
  EXPECT_FALSE(world->Raycast({5, 1}, {1, 0}, 0.2f));  // starts inside the wall
}

TEST_F(QueryTest, OverlapsFindWhatTheyTouch) {
  // The wall's top is at 2: a circle of radius 0.3 at height 2.2 reaches down to 1.9 and touches,
  // while at 2.4 it ends at 2.1 and misses.
  EXPECT_EQ(world->OverlapCircle({5, 2.2f}, 0.3f), wall->GetComponent<Collider2D>());
  EXPECT_EQ(world->OverlapCircle({5, 2.4f}, 0.3f), nullptr);
  // The circle spans x 2.4 to 4.6, just past the facing edges of zone and wall at 2.5 and 4.5, and
  // reaches below y = 0 into the ground.
  auto near = world->OverlapCircleAll({3.5f, 0.5f}, 1.1f);
  EXPECT_EQ(near.size(), 3u);  // zone, wall, ground
  EXPECT_EQ(world->OverlapCircleAll({3.5f, 0.5f}, 1.1f, 1u << 9).size(), 1u);
  EXPECT_EQ(world->OverlapBoxAll({3.5f, 1}, {2.2f, 0.5f}, 0).size(), 2u);  // zone and wall
  // Turned by 90 degrees the box is 0.5 wide and 2.2 high: x 3.25 to 3.75 misses both neighbours,
  // and y -0.1 dips into the ground.
  auto upright = world->OverlapBoxAll({3.5f, 1}, {2.2f, 0.5f}, 90);        // in the gap, down to the ground
  ASSERT_EQ(upright.size(), 1u);
  EXPECT_EQ(upright[0]->gameObject().name(), "Ground");
  EXPECT_EQ(world->OverlapPoint({2, 1}), zone->GetComponent<Collider2D>());
  EXPECT_EQ(world->OverlapPoint({3.5f, 1}), nullptr);
}

// No step runs between the writes and the queries, so the queries themselves have to pick up moved
// transforms and new colliders.
TEST_F(QueryTest, QueriesSeeTransformWritesAndNewCollidersAtOnce) {
  wall->transform().SetPosition({20, 1, 0});
  EXPECT_EQ(world->OverlapPoint({5, 1}), nullptr);
  EXPECT_EQ(world->OverlapPoint({20, 1}), wall->GetComponent<Collider2D>());
  GameObject* post = GameObject::Create("Post");
  post->transform().SetPosition({8, 1, 0});
  post->AddComponent<CircleCollider2D>();
  EXPECT_EQ(world->Raycast({6, 1}, {1, 0}).collider, post->GetComponent<Collider2D>());
}

TEST_F(QueryTest, APointIsInsideAConcaveOutlineOnlyWhereItIsSolid) {
  GameObject* hook = GameObject::Create("Hook");
  // An L: the notch at the top right is open.
  auto* poly = hook->AddComponent<PolygonCollider2D>();
  // The solid parts are x 0 to 3 for y 10 to 11, and x 0 to 1 for y 10 to 13. The point (2, 12) is
  // inside the bounding box but in neither part.
  poly->SetPoints({{0, 10}, {3, 10}, {3, 11}, {1, 11}, {1, 13}, {0, 13}});
  EXPECT_TRUE(poly->OverlapPoint({0.5f, 12.5f}));
  EXPECT_TRUE(poly->OverlapPoint({2.5f, 10.5f}));
  EXPECT_FALSE(poly->OverlapPoint({2, 12}));
}

}  // namespace
}  // namespace slamvik::testing
