// The 3D extras: point bodies on a ground plane, explosions, 3D triggers and the cloth net.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/cloth_net.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Writes collisions as "hit" and triggers as "enter" or "exit", followed by the other object's
// name, in the order they arrive. Each collision is also copied into hits, so a test can look at
// it after the step that raised it.
class Log3D final : public Component {
 public:
  std::vector<std::string> lines;
  std::vector<Collision> hits;
  void OnCollisionEnter(const Collision& c) override {
    lines.push_back("hit " + c.gameObject->name());
    hits.push_back(c);
  }
  void OnTriggerEnter(Collider& o) override { lines.push_back("enter " + o.gameObject().name()); }
  void OnTriggerExit(Collider& o) override { lines.push_back("exit " + o.gameObject().name()); }
  int Count(const std::string& l) const { return static_cast<int>(std::count(lines.begin(), lines.end(), l)); }
};

class Extras3DTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first because the next line already uses its runtime. The floor
    // plane lies at y -3.5, so a piece of size 0.2 or a coin of radius 0.1 rests with its centre
    // at -3.4.
    PhysicsTest::SetUp();
    world3d = &runtime->AddSystem<PhysicsWorld3D>();
    floor = GameObject::Create("Floor");
    floor->SetTag("Ground");
    floor->transform().SetPosition({0, -3.5f, 0});
    floor->AddComponent<PlaneCollider>();
  }
  GameObject* Piece(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    // Set after parenting and as a world position, so the argument means the same place with or
    // without a parent.
    g->transform().SetPosition(at);
    g->AddComponent<Rigidbody>();
    g->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    return g;
  }
  PhysicsWorld3D* world3d = nullptr;
  GameObject* floor = nullptr;
};

TEST_F(Extras3DTest, AShardHeldKinematicUntilReleasedThenFallsAndRestsOnTheGround) {
  GameObject* board = GameObject::Create("Board");
  board->transform().SetPosition({12, 0, 0});
  GameObject* shard = Piece("Shard", {12, 0, 0.1f}, &board->transform());
  auto* rb = shard->GetComponent<Rigidbody>();
  rb->SetKinematic(true);
  auto* log = shard->AddComponent<Log3D>();
  auto* floorLog = floor->AddComponent<Log3D>();
  // A free body would drop by about 0.8 m in these 0.4 s, so an unchanged height shows that
  // gravity does not act on a kinematic one.
  Steps(20);
  EXPECT_FLOAT_EQ(shard->transform().position().y, 0);
  board->transform().SetPosition({12, 1, 0});  // kinematic: moves with its parent
  Steps(1);
  EXPECT_FLOAT_EQ(rb->position().y, 1);

  rb->SetKinematic(false);
  rb->SetVelocity({1, 0, 0});
  shard->transform().SetParent(nullptr);
  // From y 1 down to -3.4 is a fall of 4.4 m, which takes just under a second and ends at about
  // 9.3 m/s. The 3 seconds given here leave time for small hops to die out, so the resting
  // velocity can be compared with exactly zero.
  Steps(150);
  EXPECT_NEAR(shard->transform().position().y, -3.4f, 1e-3f);  // half its size above the plane
  EXPECT_NEAR(shard->transform().position().z, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(rb->velocity().y, 0);
  EXPECT_GE(log->Count("hit Floor"), 1);
  EXPECT_EQ(floorLog->Count("hit Shard"), log->Count("hit Floor"));
  const Collision& first = log->hits.front();
  EXPECT_EQ(first.tag(), "Ground");
  EXPECT_NEAR(first.normal.y, 1, 1e-4f);
  EXPECT_GT(first.relativeVelocity.y, 5);  // the ground comes up at it fast
}

TEST_F(Extras3DTest, ABouncyCoinHopsLowerEachTimeAndSettles) {
  GameObject* coin = GameObject::Create("Coin");
  coin->transform().SetPosition({0, 0, 0});
  coin->AddComponent<Rigidbody>();
  auto* sphere = coin->AddComponent<SphereCollider>();
  sphere->SetRadius(0.1f);
  sphere->SetBounciness(0.6f);
  auto* log = coin->AddComponent<Log3D>();
  bool rising = false;
  std::vector<float> peaks;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    float y = coin->transform().position().y;
    float vy = coin->GetComponent<Rigidbody>()->velocity().y;
    // A peak is the first step without upward speed after a rise. Clearing the flag once it is
    // stored keeps the fall that follows, and the coin lying still at speed zero, from being
    // counted as further peaks.
    if (vy > 0) rising = true;
    if (rising && vy <= 0) {
      peaks.push_back(y);
      rising = false;
    }
  }
  ASSERT_GE(peaks.size(), 2u);
  EXPECT_LT(peaks[0], 0);
  EXPECT_LT(peaks[1], peaks[0]);
  EXPECT_GE(log->Count("hit Floor"), 3);  // a landing for each hop that leaves the ground
  // After the first landing, a new hit needs a hop before it, so there can be at most one more hit
  // than there are peaks. A resting coin that kept reporting hits would break this bound.
  EXPECT_LE(log->Count("hit Floor"), static_cast<int>(peaks.size()) + 1);
  EXPECT_NEAR(coin->transform().position().y, -3.4f, 1e-3f);
}

TEST_F(Extras3DTest, AnExplosionPushesAwayAndUpAndFadesWithDistance) {
  world3d->SetGravity({});
  GameObject* nearCoin = Piece("Near", {1, 0, 0});
  GameObject* farCoin = Piece("Far", {2, 0, 0});
  GameObject* outside = Piece("Outside", {4, 0, 0});
  // No step is run in this test, so the velocities below must change within the call itself. The
  // blast sits at the origin with radius 3: the pieces at 1 and 2 are inside it, and the one at 4
  // must stay exactly at rest.
  for (GameObject* g : {nearCoin, farCoin, outside})
    g->GetComponent<Rigidbody>()->AddExplosionForce(20, {0, 0, 0}, 3, 1, ForceMode::Impulse);
  Vector3 vn = nearCoin->GetComponent<Rigidbody>()->velocity();
  Vector3 vf = farCoin->GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(vn.x, 0);
  EXPECT_GT(vn.y, 0);  // lifted by the upwards modifier
  EXPECT_GT(vn.magnitude(), vf.magnitude());
  EXPECT_EQ(outside->GetComponent<Rigidbody>()->velocity(), Vector3{});
}

TEST_F(Extras3DTest, A3DTriggerReportsEnterAndExitOnceAndOverlapsFindIt) {
  GameObject* bird = GameObject::Create("Bird");
  bird->transform().SetPosition({3, -3.3f, 1});
  bird->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
  auto* birdLog = bird->AddComponent<Log3D>();
  GameObject* hand = GameObject::Create("Hand");
  hand->transform().SetPosition({0, -3.3f, 1});
  auto* sensor = hand->AddComponent<SphereCollider>();
  sensor->SetRadius(0.2f);
  sensor->SetTrigger(true);
  // The hand moves 0.1 per step along x, from 0 to 5.9. It overlaps the bird while their distance
  // is below 0.2 + 0.15 = 0.35, that is from x 2.7 to 3.3, so there is one enter and one exit.
  // Neither object has a Rigidbody.
  for (int i = 0; i < 60; ++i) {
    hand->transform().SetPosition({i * 0.1f, -3.3f, 1});
    Steps(1);
  }
  EXPECT_EQ(birdLog->lines, (std::vector<std::string>{"enter Hand", "exit Hand"}));
  // The bird's near face is at z 1.15, so a sphere of radius 0.1 around z 1.2 reaches it by 0.05.
  // The hand is already at x 5.9 and the floor lies 0.2 below the centre, which leaves a single
  // result.
  auto found = world3d->OverlapSphere({3, -3.3f, 1.2f}, 0.1f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject().name(), "Bird");
  hand->transform().SetPosition({3, -3.3f, 1});
  Steps(1);
  sensor->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(birdLog->Count("exit Hand"), 2);  // a switched-off trigger is left
}

TEST_F(Extras3DTest, TheNetHangsFromTheRimFollowsItAndMakesWayForTheBall) {
  GameObject* basket = GameObject::Create("Basket");
  basket->transform().SetPosition({12, 0, 0});
  basket->transform().SetEulerAngles({0, -90, 0});
  auto* net = basket->AddComponent<ClothNet>();
  // Eight columns of four rows. Row 0 is the rim, pinned to the basket, and row 3 is the free
  // lower edge. The width of 0.9 expected below is twice the 0.45 given here.
  net->SetShape(8, 4, 0.45f, 0.3f, 0.8f);
  Steps(100);
  for (int c = 0; c < 8; ++c) {
    EXPECT_NEAR(net->Point(c, 0).y, 0, 1e-4f);  // pinned
    EXPECT_LT(net->Point(c, 3).y, -0.6f);       // hanging
    EXPECT_GT(net->Point(c, 3).y, -1.2f);       // held by its springs
  }
  float left = 1e9, right = -1e9;
  for (Vector3 p : net->points()) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  EXPECT_NEAR(right - left, 0.9f, 0.02f);  // the quarter turn leaves it as wide

  basket->transform().SetPosition({12, 1, 0});
  Steps(1);
  EXPECT_NEAR(net->Point(0, 0).y, 1, 1e-4f);

  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({12, 0.6f, 0});
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  net->SetSphereColliders({sphere});
  Steps(5);
  for (Vector3 p : net->points()) {
    // Leaves out the rim at y 1, which is pinned and cannot give way. Every lower point must have
    // been pushed out to the sphere's surface, with 1 mm of tolerance.
    if (p.y < 0.95f) {
      EXPECT_GE(Vector3::Distance(p, sphere->worldCenter()), 0.25f - 1e-3f);
    }
  }
  auto shapes = world3d->DebugShapes();
  // The 56 pieces are 8 links around each of the 4 rows, with the last column joined to the first,
  // and 3 links down each of the 8 columns.
  EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                          [](const DebugShape2D& s) { return s.source == DebugShape2D::Source::Cloth; }),
            8 * 4 + 8 * 3);
}

TEST_F(Extras3DTest, ASettledNetSleepsUntilItsBasketMovesTheBallComesNearOrGravityTurns) {
  GameObject* basket = GameObject::Create("Basket");
  basket->transform().SetPosition({12, 0, 0});
  auto* net = basket->AddComponent<ClothNet>();
  net->SetShape(8, 4, 0.45f, 0.3f, 0.8f);
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({0, 0, 0});  // far away
  auto* sphere = ball->AddComponent<SphereCollider>();
  sphere->SetRadius(0.25f);
  net->SetSphereColliders({sphere});
  // A swinging net settles within some seconds; it never sleeps while it still moves.
  auto settles = [&] {
    // Steps until the net sleeps, for at most 1800 steps or 36 s, so a net that never settles
    // fails the assertion instead of hanging the test.
    for (int i = 0; i < 1800 && !net->asleep(); ++i) Steps(1);
    return net->asleep();
  };
  Steps(1);
  EXPECT_FALSE(net->asleep());
  ASSERT_TRUE(settles());
  const std::vector<Vector3> settled = net->points();
  Steps(20);
  // Compared exactly, without a tolerance: a sleeping net must not be moved at all, not even by a
  // rounding error.
  for (size_t i = 0; i < settled.size(); ++i) {
    EXPECT_EQ(net->points()[i].x, settled[i].x);
    EXPECT_EQ(net->points()[i].y, settled[i].y);
  }

  ball->transform().SetPosition({12, -0.3f, 0});  // into the net
  Steps(1);
  EXPECT_FALSE(net->asleep());
  Steps(4);
  for (Vector3 p : net->points()) {
    if (p.y < -0.05f) {
      EXPECT_GE(Vector3::Distance(p, sphere->worldCenter()), 0.25f - 1e-3f);
    }
  }

  ball->transform().SetPosition({0, 0, 0});
  ASSERT_TRUE(settles());
  basket->transform().SetPosition({12, 1, 0});
  Steps(1);
  EXPECT_FALSE(net->asleep());
  EXPECT_NEAR(net->Point(0, 0).y, 1, 1e-4f);

  ASSERT_TRUE(settles());
  // Taken while the net is asleep and hanging straight, as the mark for the sideways swing.
  // Gravity then turns to -x, and a net that slept through the change would stay at this value.
  float hanging = net->Point(0, 3).x;
  world3d->SetGravity({-9.81f, 0, 0});
  Steps(30);
  EXPECT_FALSE(net->asleep());
  EXPECT_LT(net->Point(0, 3).x, hanging - 0.1f);  // swung the new way down
}

TEST_F(Extras3DTest, WritingTheTransformTeleportsABody) {
  world3d->SetGravity({});
  GameObject* coin = Piece("Coin", {0, 0, 0});
  auto* rb = coin->GetComponent<Rigidbody>();
  rb->SetVelocity({1, 0, 0});
  Steps(5);
  coin->transform().SetPosition({0, 5, 2});
  Steps(1);
  // The old path would have put the coin at x 0.12 after six steps. Instead it continues from the
  // written position and moves 0.02 in the last step, so the write replaces the position but keeps
  // the velocity.
  EXPECT_NEAR(coin->transform().position().x, 0.02f, 1e-5f);
  EXPECT_NEAR(coin->transform().position().y, 5, 1e-5f);
  EXPECT_NEAR(coin->transform().position().z, 2, 1e-5f);
}

}  // namespace
}  // namespace slamvik::testing
