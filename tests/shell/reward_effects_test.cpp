// Reward effects: the magnetic burst (counts, messages, pool sorting, restarts), the plus
// labels, the shake and the pickup coin (timers, collection once per item).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "src/shell/ui/magnetic_particle_controller.h"
#include "src/shell/ui/pickup_item_controller.h"
#include "src/shell/ui/reward_labels.h"
#include "tests/engine/ui/ui_test_support.h"

namespace slamvik::testing {
namespace {

// Error lines written while it lives.
struct ErrorLog {
  // Silences stderr while errors are expected. The destructor turns the echo on whatever it was
  // before, so two of these should not overlap.
  ErrorLog()
      : c(Log::OnMessage().Subscribe([this](LogLevel l, const std::string& t) {
          if (l == LogLevel::Error) lines.push_back(t);
        })) {
    Log::SetEchoToStderr(false);
  }
  ~ErrorLog() { Log::SetEchoToStderr(true); }
  // Declared before the connection on purpose: the vector exists before the handler can be called
  // and is destroyed after the connection.
  std::vector<std::string> lines;
  ScopedConnection c;
};

// Inside a canvas, as on the menu bar: each particle's canvas is nested, not a root the
// canvas system would place.
class MagneticBurstTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    particle = std::make_shared<Template>("Coin", [](GameObject& root) {
      auto* canvas = root.AddComponent<ui::Canvas>();
      // An order of 5 marks the template's own sorting, so a later test can tell copies that kept
      // it from those that were given the popup sorting.
      canvas->SetSortingOrder(5);
    });
    from = &Box("From", *canvas, {0, 0}, {10, 10}).gameObject();
    to = &Box("To", *canvas, {20, 0}, {10, 10}).gameObject();
    auto* go = &Box("Magnet", *canvas, {0, 0}, {10, 10}).gameObject();
    // The object stays inactive until the prefab and both ends are set, because activation fills
    // the pool from the prefab.
    go->SetActive(false);
    magnet = go->AddComponent<MagneticParticleController>();
    magnet->particlePrefab = particle;
    magnet->defaultOrigin = from;
    magnet->defaultDestination = to;
    go->SetActive(true);
    reached = magnet->OnReachTarget.AddListener([this] { ++arrivals; });
    completed = magnet->OnCompletion.AddListener([this] { ++completions; });
  }
  // Counts over the pool and not over the particles list, so it also notices an object left
  // visible after leaving that list.
  int ActiveParticles() const {
    int n = 0;
    for (auto& p : magnet->poolObjs) n += p->activeSelf() ? 1 : 0;
    return n;
  }
  std::shared_ptr<Template> particle;
  GameObject* from = nullptr;
  GameObject* to = nullptr;
  MagneticParticleController* magnet = nullptr;
  int arrivals = 0, completions = 0;
  Connection reached, completed;
};

TEST_F(MagneticBurstTest, ABurstOfTenSpawnsEveryTenthAndCompletesOnce) {
  EXPECT_EQ(magnet->poolObjs.size(), 10u);
  EXPECT_EQ(ActiveParticles(), 0);
  int delegates = 0;
  magnet->OnReachTargetDelegate = [&] {
    ++delegates;
    // The listener that raises arrivals runs after the delegate, so inside the delegate its own
    // count is one ahead: 1 against 0 for the first particle.
    EXPECT_EQ(delegates, arrivals + 1) << "the callback comes before the event";
  };
  magnet->StartBurstDefault();
  EXPECT_TRUE(magnet->isRunning);
  EXPECT_EQ(magnet->particles.size(), 1u) << "the first at once";
  StepSeconds(0.5f);
  // Spawns fall at 0, 0.1, 0.2 s and so on, so about five are out after half a second; the margin
  // of one absorbs frame rounding. The tenth comes at about 0.9 s, before the next check at 1.1 s.
  EXPECT_NEAR(static_cast<float>(magnet->particles.size()), 5, 1);
  StepSeconds(0.6f);
  EXPECT_EQ(magnet->particles.size(), 10u);
  StepSeconds(6);
  EXPECT_EQ(arrivals, 10);
  EXPECT_EQ(delegates, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(magnet->isRunning);
  EXPECT_EQ(ActiveParticles(), 0);
  EXPECT_EQ(magnet->poolObjs.size(), 10u) << "pooled: nothing made after the first burst";
}

TEST_F(MagneticBurstTest, TheFlightDecaysThenPullsInRealTime) {
  magnet->StartBurst(nullptr, nullptr, 1, 0);
  Transform& p = magnet->particles[0].obj->transform();
  Step(60);  // 1 s out at 5 falling by 2 a second: 4 units
  // The null origin passed to StartBurst falls back on the default one, which is why the distance
  // is measured from there. The outward speed drops from 5 to 3 within the second, averaging 4.
  EXPECT_NEAR((p.position() - from->transform().position()).magnitude(), 4, 0.1f);
  Time::SetTimeScale(0);
  StepSeconds(4);
  EXPECT_EQ(completions, 1) << "the flight goes on while the game is paused";
}

TEST_F(MagneticBurstTest, MissingSettingsLogAndChangeNothing) {
  // Each case breaks exactly one setting, so exactly one error is expected. A null message means
  // that the wording is not checked, only that an error was logged.
  struct Case {
    int defaultAmount;
    bool origin, destination;
    float defaultDelay;
    const char* message;
  } cases[] = {
      {0, true, true, 0.1f, "MagneticParticle Magnet Script : Please set a quantity."},
      {10, false, true, 0.1f, "MagneticParticle Magnet Script : Please set a Origin."},
      {10, true, false, 0.1f, "MagneticParticle Magnet Script : Please set a Destination."},
      {10, true, true, -1, nullptr},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so the count of lines starts at zero. All four settings are
    // rewritten below as well, which keeps one case's bad value out of the next.
    ErrorLog errors;
    magnet->defaultAmount = c.defaultAmount;
    magnet->defaultOrigin = c.origin ? from : nullptr;
    magnet->defaultDestination = c.destination ? to : nullptr;
    magnet->defaultSpawnDelay = c.defaultDelay;
    magnet->StartBurstDefault();
    ASSERT_EQ(errors.lines.size(), 1u);
    if (c.message) {
      EXPECT_EQ(errors.lines[0], c.message);
    }
    EXPECT_FALSE(magnet->isRunning);
    EXPECT_TRUE(magnet->particles.empty());
  }
}

TEST_F(MagneticBurstTest, PoolCopiesDrawAboveThePopupsAndGrownOnesKeepTheirSorting) {
  auto* first = magnet->poolObjs[0]->GetComponent<ui::Canvas>();
  EXPECT_TRUE(first->overrideSorting());
  EXPECT_EQ(first->sortingLayerName(), "Popups");
  EXPECT_EQ(first->sortingOrder(), 32767);
  magnet->StartBurst(nullptr, nullptr, 12, 0);
  Step(12);
  ASSERT_EQ(magnet->poolObjs.size(), 12u) << "grown on demand";
  // Index 11 is a copy made during the burst. It still has the template's order of 5, since the
  // popup sorting is applied only to the copies made up front.
  EXPECT_EQ(magnet->poolObjs[11]->GetComponent<ui::Canvas>()->sortingOrder(), 5);
  magnet->canGrow = false;
  // The first burst has to finish so that all twelve objects are back in the pool before the next
  // one asks for twenty.
  StepSeconds(8);
  magnet->initialPoolAmount = 0;
  magnet->StartBurst(nullptr, nullptr, 20, 0);
  Step(20);
  EXPECT_EQ(magnet->poolObjs.size(), 12u) << "an exhausted pool that may not grow ends the spawning";
  StepSeconds(8);
  // One completion per burst: the second is cut short at twelve particles but still ends normally
  // once they have arrived.
  EXPECT_EQ(completions, 2);
}

TEST_F(MagneticBurstTest, ARestartReturnsTheFlyersAndEveryParticleFliesToTheNewDestination) {
  magnet->StartBurst(nullptr, nullptr, 4, 0.1f);
  // Seven frames are about 0.117 s, just past the second spawn at 0.1 s, so two of the four are in
  // flight.
  Step(7);
  size_t flying = magnet->particles.size();
  EXPECT_EQ(flying, 2u);
  auto* other = &Box("Other", *canvas, {0, 30}, {10, 10}).gameObject();
  Vector3 sampled = other->transform().position();
  magnet->StartBurst(nullptr, other, 1, 0.1f);
  EXPECT_EQ(magnet->particles.size(), 1u) << "the first burst's flyers are back in the pool";
  // The destination was read as a position when the burst began, so moving the object by 60 units
  // afterwards must not bend the flight. The last check compares against the position sampled
  // before the move.
  other->transform().SetPosition(sampled + Vector3(0, -60, 0));  // not followed
  StepSeconds(0.4f);
  // One particle of the new burst plus the third and fourth of the old one. The restart clears the
  // flyers but does not stop the old spawning routine, so all three arrive and count towards a
  // single completion.
  EXPECT_EQ(magnet->particles.size(), 3u) << "the first routine goes on spawning its last two";
  StepSeconds(8);
  EXPECT_EQ(completions, 1) << "no completion for the interrupted burst";
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(magnet->destination, sampled);
}

// Starting on an inactive object marks the burst as running but spawns none of the three
// particles. When the object is shown, the empty particle list counts as a finished burst, so
// completion is raised without any arrival.
TEST_F(MagneticBurstTest, AHiddenBurstSpawnsNothingAndCompletesOnItsFirstShownFrame) {
  magnet->gameObject().SetActive(false);
  magnet->StartBurst(nullptr, nullptr, 3, 0);
  EXPECT_TRUE(magnet->isRunning);
  Step(5);
  EXPECT_EQ(completions, 0);
  magnet->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ActiveParticles(), 0);
}

TEST_F(MagneticBurstTest, ALongSpawnDelayCompletesEarlyAndHidesLaterParticles) {
  // The second spawn is due at 10 s, but the first particle arrives within 5 s and empties the
  // list, which ends the burst. The late particle then appears while nothing is running, so no
  // flight moves it or returns it to the pool.
  magnet->StartBurst(nullptr, nullptr, 2, 10);
  StepSeconds(5);
  EXPECT_EQ(completions, 1) << "the only flyer arrived before the next spawn";
  StepSeconds(6);
  ASSERT_EQ(magnet->particles.size(), 1u) << "spawned after the end: kept in the list";
  EXPECT_FALSE(magnet->particles[0].obj->activeSelf()) << "and hidden";
  Vector3 at = magnet->particles[0].obj->transform().position();
  Step(30);
  EXPECT_EQ(magnet->particles[0].obj->transform().position(), at) << "unmoved";
}

class RewardLabelsTest : public CanvasTest {};

// Whole values stay as they are and any fraction goes up to the next whole number, so 99.01 reads
// +100 while 13 stays +13.
TEST_F(RewardLabelsTest, XpLabelRoundsUpBehindAPlus) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{12.2f, "+13"}, {0, "+0"}, {13, "+13"}, {99.01f, "+100"}};
  for (const Case& c : cases) EXPECT_EQ(XpEffect::LabelText(c.value), c.text) << c.value;
}

TEST_F(RewardLabelsTest, XpEffectCountsToItsTargetInTheGivenTime) {
  auto* go = GameObject::Create("Xp");
  auto* xp = go->AddComponent<XpEffect>();
  xp->label = go->AddComponent<ui::Text>();
  xp->targetValue = 40;
  xp->Move(0.5f);
  // Fifteen frames are 0.25 s, half of the given time, so half of 40 is shown. The sixteen after
  // them pass the end by one frame, where the count must rest on the target.
  Step(15);
  EXPECT_EQ(xp->label->text(), "+20");
  Step(16);
  EXPECT_EQ(xp->label->text(), "+40");
}

TEST_F(RewardLabelsTest, WinEffectFliesOutOfItsParentInTwoMoves) {
  auto& parent = Box("Coins", *canvas, {0, 0}, {200, 100});
  // The parent's scale of 2 must not enter the result, since the moves are in local units of its
  // unscaled 200 x 100 size.
  parent.transform().SetLocalScale({2, 2, 1});
  auto& label = Box("Plus", parent, {30, 30}, {50, 50});
  auto* win = label.gameObject().AddComponent<WinEffect>();
  win->Move();
  EXPECT_EQ(label.transform().localPosition(), Vector3(0, 0, 0));
  Step(45);  // 0.75 s
  // The first move ends half the parent's size away, 200 / 2 to the left and 100 / 2 up. The
  // second ends at three quarters of it, -150 and 75.
  EXPECT_NEAR(label.transform().localPosition().x, -100, 0.01f);
  EXPECT_NEAR(label.transform().localPosition().y, 50, 0.01f);
  StepSeconds(1.3f);
  EXPECT_NEAR(label.transform().localPosition().x, -150, 0.01f);
  EXPECT_NEAR(label.transform().localPosition().y, 75, 0.01f);
  auto* orphan = GameObject::Create("Orphan")->AddComponent<WinEffect>();
  orphan->transform().SetLocalPosition({5, 5, 0});
  orphan->Move();
  EXPECT_EQ(orphan->transform().localPosition(), Vector3(5, 5, 0)) << "no parent rectangle: nothing";
}

TEST_F(RewardLabelsTest, CameraShakeReturnsToItsLocalRestUnderAMovedParent) {
  auto* card = GameObject::Create("Card");
  // With the parent away from the origin, a shake that restored the world position to zero would
  // leave a local position of (-300, -200, 0) and fail the last check.
  card->transform().SetPosition({300, 200, 0});
  auto* go = GameObject::Create("Shaker", &card->transform());
  go->transform().SetLocalPosition({7, 7, 0});
  auto* shake = go->AddComponent<CameraShake>();
  EXPECT_EQ(CameraShake::Current(), shake);
  // Adding the component already moves the object from (7, 7, 0) to its rest at local zero, before
  // any shake is started.
  EXPECT_EQ(go->transform().localPosition(), Vector3(0, 0, 0));
  shake->ShakeCamera(10, 0.5f);
  Step(10);
  EXPECT_NE(go->transform().localPosition(), Vector3(0, 0, 0));
  StepSeconds(0.6f);
  EXPECT_EQ(go->transform().localPosition(), Vector3(0, 0, 0)) << "at its local rest, not the world origin";
}

class PickupTest : public UiTest {
 protected:
  // Builds the coin inactive so that its body and settings are in place when activation starts it.
  // Meant for one call per test, because coin and picked hold just the latest one.
  PickupItemController& MakeCoin(float preventSeconds, bool autoCollect) {
    auto* go = GameObject::Create("Coin");
    go->SetActive(false);
    go->AddComponent<Rigidbody>();
    coin = go->AddComponent<PickupItemController>();
    coin->preventCollectionTime = preventSeconds;
    coin->EnableAutoCollect = autoCollect;
    coin->CollectionTarget = collector;
    go->SetActive(true);
    picked = coin->OnItemPickedUp.AddListener([this] { ++pickups; });
    return *coin;
  }
  // Calls the collision handler directly with only the other object filled in. The coins have no
  // collider except in the last test, so elsewhere this is the sole way a touch reaches them.
  void Touch(GameObject& other) {
    Collision c;
    c.gameObject = &other;
    coin->OnCollisionEnter(c);
  }
  void SetUp() override {
    UiTest::SetUp();
    ground = GameObject::Create("Floor");
    ground->SetTag("Ground");
    collector = GameObject::Create("Ball");
    // Placed away from the origin so that a coin flying to its collector has a distance to cover.
    collector->transform().SetPosition({5, 5, 0});
  }
  GameObject* ground = nullptr;
  GameObject* collector = nullptr;
  PickupItemController* coin = nullptr;
  int pickups = 0;
  Connection picked;
};

TEST_F(PickupTest, ACollectionIsRaisedOncePerItemEvenWhenAutoCollectStartsAfter) {
  MakeCoin(0, true);
  int coins = 0;
  // The event is static and outlives the test, while the handler writes to a local counter; the
  // scoped connection ends the subscription before that counter goes.
  ScopedConnection c = PickupItemController::OnCoinCollected().Subscribe([&](GameObject&) { ++coins; });
  Touch(*ground);
  EXPECT_TRUE(coin->canAutoCollect);
  Touch(*collector);
  EXPECT_EQ(pickups, 1);
  EXPECT_EQ(coins, 1);
  // The ground touch had armed auto-collection, which still starts after the item was picked up by
  // touch. It must not raise the events a second time.
  StepSeconds(3);
  EXPECT_TRUE(coin->autoCollecting);
  EXPECT_EQ(pickups, 1) << "the ball adds a coin per raise: once per item";
}

TEST_F(PickupTest, PreventionTimersAndAutoCollect) {
  MakeCoin(1, true);
  EXPECT_TRUE(coin->preventCollection);
  Touch(*collector);
  EXPECT_EQ(pickups, 0) << "prevented: nothing raised";
  // The refused touch is still recorded, even though neither the coin nor the listener counts it
  // as a pickup.
  EXPECT_TRUE(coin->collided);
  Touch(*ground);
  StepSeconds(1.1f);
  EXPECT_FALSE(coin->preventCollection) << "cleared once the timer passes the prevention";
  EXPECT_FALSE(coin->autoCollecting);
  // About 2.6 s after the start: the 1 s prevention has run out and so has the delay that follows
  // it. Auto-collection raises the pickup itself, without another touch from the collector.
  StepSeconds(1.5f);
  EXPECT_TRUE(coin->autoCollecting) << "after the auto-collect delay";
  EXPECT_EQ(pickups, 1);
  // The body is made kinematic so that gravity does not pull against the flight to the collector.
  EXPECT_TRUE(coin->rigidbody->isKinematic());
  StepSeconds(3);
  EXPECT_NEAR((coin->transform().position() - Vector3(5, 5, 0)).magnitude(), 0, 0.01f) << "flew to the collector";
}

TEST_F(PickupTest, WithoutAutoCollectAPreventedCoinIsNeverCollected) {
  MakeCoin(0.5f, false);
  Touch(*ground);
  StepSeconds(3);
  Touch(*collector);
  // The 0.5 s prevention is long past, yet the flag stays set: without auto-collection its timer
  // does not clear it, so the collector's touch is refused.
  EXPECT_TRUE(coin->preventCollection);
  EXPECT_EQ(pickups, 0);
}

TEST_F(PickupTest, ADyingCoinReleasesItsEffectAndTextFirst) {
  MakeCoin(0, false);
  coin->transform().SetPosition({2, 3, 0});
  // The effect and the text are children of the coin and would be destroyed with it, so Die has to
  // detach them before the object goes.
  auto* effect = GameObject::Create("Sparkle", &coin->transform());
  effect->SetActive(false);
  auto* text = GameObject::Create("PickupText", &coin->transform());
  GameObject::Create("Text", &text->transform())->AddComponent<ui::Text>();
  text->SetActive(false);
  coin->deathEffectChild = effect;
  coin->pickupText = text;
  coin->SetPickupText("+1");
  EXPECT_EQ(text->transform().Find("Text")->gameObject().GetComponent<ui::Text>()->text(), "+1");
  // A Ref turns false once its object is destroyed, so the checks after Die can ask whether each
  // survived without touching a dead pointer.
  Ref<GameObject> sparkle = effect, label = text;
  coin->Die();
  Step();
  ASSERT_TRUE(sparkle) << "released before the coin went";
  ASSERT_TRUE(label);
  EXPECT_TRUE(sparkle->activeSelf());
  EXPECT_EQ(label->transform().parent(), nullptr);
  // The coin died at (2, 3). The same random amount is added to x and y, so subtracting them
  // cancels it and leaves 3 + 1.3 - 2 = 2.3 whatever was drawn.
  EXPECT_NEAR(label->transform().position().y - label->transform().position().x, 3 + 1.3f - 2, 1e-4f)
      << "1.3 above the coin, one random offset for both axes";
}

TEST_F(PickupTest, AFallingCoinBouncesOnTheGroundThroughThePhysics) {
  ground->AddComponent<PlaneCollider>();
  MakeCoin(0, false);
  coin->dieOnBounce = true;
  // The fall of about half a second plus this delay ends between the two checks, at 0.6 s and 1.2
  // s.
  coin->deathDelay = 0.2f;
  coin->gameObject().AddComponent<SphereCollider>()->SetRadius(0.1f);
  coin->transform().SetPosition({0, 1, 0});
  Ref<GameObject> alive = &coin->gameObject();
  StepSeconds(0.6f);
  EXPECT_TRUE(alive) << "falls about half a second first";
  StepSeconds(0.6f);
  EXPECT_FALSE(alive) << "destroyed after its bounce";
}

}  // namespace
}  // namespace slamvik::testing
