// The basket's other parts: the backboard breaking over its strikes, the stuck-player fix, the
// rim's wobble and the model files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/sdk/haptics.h"
#include "src/match/backboard_controller.h"
#include "src/match/backboard_shatter_controller.h"
#include "src/match/basket_physics_rotator.h"
#include "src/match/net_stuck_player_fix.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/net_sfx_controller.h"
#include "tests/match/basket_fixture.h"

namespace slamvik::testing {
namespace {

// These tests spawn a basket through the shared fixture, act on one of its parts and check what
// can be observed afterwards. The board is struck by direct calls, while the stuck-player fix and
// the rim are driven mainly by bodies dropped onto the hoop as time is stepped, so their checks
// depend on how long each wait lasts. The model tests need no basket: they parse small texts and
// compare the values and logged errors. The last test removes the content roots and spawns a
// basket from defaults.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(BasketTest, TheBackboardBreaksOverFourStrikesAndItsShardsFallToTheFloor) {
  NetController* net = SpawnBasket();
  BackboardController* board = net->backboardController;
  BackboardShatterController* shatter = board->shatteredEffect;
  GameObject* intact = board->backboardObject;
  ASSERT_TRUE(shatter && intact);
  EXPECT_FALSE(shatter->gameObject().activeSelf());
  Vector3 centre = shatter->transform().position();
  std::vector<Rigidbody*> shards;
  std::vector<float> distance;
  for (const Ref<Rigidbody>& r : shatter->myPieces) {
    shards.push_back(r.get());
    // Distances are taken before the first strike, while the shards still sit in the board; a
    // released shard moves away, so measuring later would no longer tell which ones the strike
    // could reach.
    distance.push_back(Vector3::Distance(r->transform().position(), centre));
  }
  ASSERT_EQ(shards.size(), 12u);
  auto released = [&](size_t i) { return !shards[i]->isKinematic(); };
  auto cracked = [&] { return net->GetComponent<NetSFXController>()->boardTotalCrackedCount; };

  // A speed of exactly 0.2 must not count as a strike.
  net->TryBreakBackboard(0.2f);  // a slow dunk
  EXPECT_EQ(board->isShattered, 0);
  EXPECT_TRUE(intact->activeSelf());

  net->TryBreakBackboard(0.5f);  // the first strike has no reach: the board goes, no shard moves
  EXPECT_EQ(board->isShattered, 1);
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(shatter->gameObject().activeSelf());
  for (size_t i = 0; i < shards.size(); ++i) {
    EXPECT_FALSE(released(i));
    EXPECT_EQ(shards[i]->transform().parent(), &shatter->transform());
  }
  EXPECT_EQ(cracked(), 0);

  net->TryBreakBackboard(0.5f);  // reaches 0.6 to 1.5 from the centre
  // Start values for a maximum and a minimum. If no shard is released, reach stays 0 and the check
  // for more than 0 fails.
  float reach = 0, kept = 100;
  for (size_t i = 0; i < shards.size(); ++i) {
    if (released(i)) {
      reach = std::max(reach, distance[i]);
      EXPECT_EQ(shards[i]->transform().parent(), nullptr);
      // No frame is stepped between the strike and this read, so the speed comes from the strike
      // itself and not from falling.
      EXPECT_GT(shards[i]->velocity().magnitude(), 1.4f);
    } else {
      kept = std::min(kept, distance[i]);
    }
  }
  EXPECT_GT(reach, 0);
  EXPECT_LE(reach, 1.5f);
  // The released shards must be exactly the nearest ones: each shard still held lies beyond the
  // farthest released one, and beyond 0.6, the shortest reach. A shard at 0.5 that stayed in place
  // would fail here.
  EXPECT_GT(kept, std::max(reach, 0.6f));
  EXPECT_EQ(cracked(), 1);

  net->TryBreakBackboard(0.5f);
  net->TryBreakBackboard(0.5f);
  net->TryBreakBackboard(0.5f);  // a fifth strike does nothing
  EXPECT_EQ(board->isShattered, 4);
  EXPECT_EQ(boardBreaks, 4);
  // Only the second strike raised this count; the first left it at 0 and the later ones leave it
  // at 1.
  EXPECT_EQ(cracked(), 1);
  const auto& pulses = Haptics::Current().pulses();
  EXPECT_EQ(std::count(pulses.begin(), pulses.end(), HapticPulse::Warning), 4);
  // Each strike that counts emits 40, so 160 in all; the slow dunk and the fifth strike add
  // nothing.
  EXPECT_EQ(gc->particleController->emittedCount("EmitOnBoardShatterDust"), 4 * 40);
  Vector3 crack = net->dunkGroundCrackPos->transform().position();
  EXPECT_NEAR(crack.x, net->dunkNetAuraPos->transform().position().x, 1e-4f);
  EXPECT_NEAR(crack.y, Height(net->topScoreTrigger) - 6.5f, 1e-4f);

  StepSeconds(4);
  for (size_t i = 0; i < shards.size(); ++i) {
    Vector3 p = shards[i]->transform().position();
    // Shards still held are checked too, and a NaN or infinite position ends the test here.
    ASSERT_TRUE(Finite(p));
    if (released(i)) {
      EXPECT_NEAR(p.y, FloorY + 1.9f / 3 / 2, 0.02f);  // resting on the floor
    }
  }
}

// A basket and its stuck-player fix, with player parts laid across the hoop.
class StuckPlayerTest : public BasketTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, as the basket is spawned into what it prepares; the
    // hoop's centre can only be read once that basket exists.
    BasketTest::SetUp();
    net = SpawnBasket();
    fix = net->GetComponentInChildren<NetStuckPlayerFix>();
    anchor = fix->anchorColliderObject;
    c = HoopCentre(net);
  }
  GameObject* PlayerPart(const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->SetTag(tag);
    go->SetLayer(11);
    // The box is 0.4 high, so from 0.5 above the hoop's centre its underside starts 0.3 above it
    // and drops onto the rim.
    go->transform().SetPosition(c + Vector3{0, 0.5f, 0});
    go->AddComponent<BoxCollider2D>()->SetSize({1.7f, 0.4f});  // wider than the hoop
    go->AddComponent<Rigidbody2D>()->SetMass(50);
    return go;
  }
  NetController* net = nullptr;
  NetStuckPlayerFix* fix = nullptr;
  GameObject* anchor = nullptr;
  Vector3 c;
};

// After 3 s the hoop's solid part goes off and the body falls through; leaving the trigger
// brings the hoop back at once.
TEST_F(StuckPlayerTest, APlayerStuckOnTheHoopFallsThroughAndTheHoopComesBack) {
  GameObject* body = PlayerPart("Body");
  StepSeconds(2.5f);
  EXPECT_TRUE(anchor->activeSelf());
  EXPECT_GT(body->transform().position().y, c.y);  // lying on the rim
  ASSERT_EQ(fix->playerBodyPartsInRadius.size(), 1u);
  // With the 2.5 s already stepped, this accepts a switch-off between 2.5 and 3.5 s, on either
  // side of the 3 s limit.
  ASSERT_TRUE(StepUntil([&] { return !anchor->activeSelf(); }, 1));
  ASSERT_TRUE(StepUntil([&] { return anchor->activeSelf(); }, 1.5f));
  // The body is already below the hoop when the solid part returns, so it is not caught again.
  EXPECT_LT(body->transform().position().y, c.y);
  EXPECT_TRUE(fix->playerBodyPartsInRadius.empty());
}

TEST_F(StuckPlayerTest, APartDestroyedInsideIsDroppedAndABasketEmptiesTheList) {
  // Destroyed inside, it leaves no exit; it must not keep switching the hoop off.
  GameObject* body = PlayerPart("Body");
  StepSeconds(1);
  ASSERT_EQ(fix->playerBodyPartsInRadius.size(), 1u);
  Destroy(body);
  bool alwaysOn = true;
  // 240 frames are 4 s, longer than the 3 s after which a part still listed would switch the hoop
  // off. The flag is updated every frame, so even a brief switch-off is caught.
  for (int i = 0; i < 240; ++i) {
    Step(1, Frame);
    alwaysOn = alwaysOn && anchor->activeSelf();
  }
  EXPECT_TRUE(alwaysOn);
  EXPECT_TRUE(fix->playerBodyPartsInRadius.empty());

  // The fix listens to the baskets by now: every basket empties its list.
  PlayerPart("Head");
  // A few frames are enough to enter the trigger and far too few to reach the 3 s limit, so only
  // the basket can empty the list.
  Step(3, Frame);
  ASSERT_EQ(fix->playerBodyPartsInRadius.size(), 1u);
  gc->OnScored(true, 0);
  EXPECT_TRUE(fix->playerBodyPartsInRadius.empty());
  EXPECT_TRUE(anchor->activeSelf());
}

TEST_F(BasketTest, ARimHitWobblesTheRimForUpToThreeSeconds) {
  NetController* net = SpawnBasket();
  auto* rotator = net->GetComponentInChildren<BasketPhysicsRotator>();
  Quaternion rest = rotator->transform().localRotation();
  Vector3 front = net->hoopAnchor->transform().position();
  BasketBallController* ball = Ball({front.x, front.y + 2});
  // A fall of 2 at 9.81 takes about 0.64 s, so the ball meets the rim within the second allowed.
  ASSERT_TRUE(StepUntil([&] { return rotator->_currentWobbleTimer > 0; }, 1));
  float hit = rotator->_currentWobbleTimer;
  EXPECT_GT(hit, 0.1f);
  // Another bounce on the rim could add wobble time and spoil the check that the timer runs down.
  Place(ball, {0, 50});  // out of the way
  StepSeconds(0.5f);
  // This holds even if the wobble has already run out, since the rim keeps its last rotation and
  // does not return to rest.
  EXPECT_NE(rotator->transform().localRotation(), rest);
  EXPECT_LT(rotator->_currentWobbleTimer, hit);

  rotator->AddHit(20);  // clamped to 15, then the time to 3 s
  EXPECT_FLOAT_EQ(rotator->_currentWobbleTimer, 3);
  StepSeconds(3.1f);
  EXPECT_LE(rotator->_currentWobbleTimer, 0);
  Quaternion last = rotator->transform().localRotation();
  StepSeconds(0.5f);
  EXPECT_EQ(rotator->transform().localRotation(), last);  // the last rotation stays
}

struct ModelCase {
  const char* text;
  bool error;
  float radius;  // hoop.radius read
};

// GoogleTest finds this overload through the type's namespace and shows the text in its messages;
// without it the case would be printed as raw bytes.
void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.text; }

class BasketModelTest : public ::testing::TestWithParam<ModelCase> {};

// The error check works both ways: a usable text must log nothing. A bad value does not discard
// good ones elsewhere: with columns given as "eight", the radius of 0.8 is kept while columns fall
// back to 8. Text that is not JSON, or is an array, gives the defaults.
TEST_P(BasketModelTest, UnusableValuesFallBackToTheDefaultsWithAnError) {
  const ModelCase& c = GetParam();
  LoggedErrors errors;
  BasketModel m = BasketModelFromJson(c.text, "test");
  EXPECT_EQ(errors.count > 0, c.error) << errors.last;
  EXPECT_FLOAT_EQ(m.hoop.radius, c.radius);
  EXPECT_EQ(m.net.columns, 8);
}

INSTANTIATE_TEST_SUITE_P(Texts, BasketModelTest,
                         ::testing::Values(ModelCase{R"({"hoop": {"radius": 0.8}})", false, 0.8f},
                                           ModelCase{R"({"hoop": {"radius": 0.8}, "net": {"columns": "eight"}})", true,
                                                     0.8f},
                                           ModelCase{R"({"hoop": {"radius": -1}})", true, 0.7f},
                                           ModelCase{R"({"hoop": {"radius": 0.1, "rimRadius": 0.07}})", true, 0.7f},
                                           ModelCase{R"({"net": {"columns": 1}})", true, 0.7f},
                                           ModelCase{R"({"support": {"kind": "Balloon"}})", true, 0.7f},
                                           ModelCase{"not a basket", true, 0.7f}, ModelCase{"[1, 2]", true, 0.7f}));

TEST_F(BasketTest, AMissingModelFileBuildsTheDefaultBasketWithAnError) {
  // The roots must be cleared before the spawn, which is when the model file is looked up.
  Resources::ClearContentRoots();
  LoggedErrors errors;
  NetController* net = SpawnBasket(NetType::Large);
  ASSERT_NE(net, nullptr);
  EXPECT_GE(errors.count, 1);
  EXPECT_NE(net->topScoreTrigger, nullptr);
}

}  // namespace
}  // namespace slamvik::testing
