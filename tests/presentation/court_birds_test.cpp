// Court birds: a narrow area never wanders, a scare sends every bird up within its second
// and hidden birds come back, a bird flying up cannot be squashed, a squash during the squish
// leaves its splat and feathers quietly, and a squash pushes what hit it with a force of 250.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/motion_tweens.h"
#include "src/presentation/bird_destruction_helper.h"
#include "src/presentation/in_game_bird.h"
#include "src/presentation/in_game_bird_area.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// The callback runs for each bird made from the template, so no two birds share a graphics child.
// The helper needs myBird set, as it is the helper that receives the touch and the bird that is
// squashed.
std::shared_ptr<const Template> BirdTemplate() {
  return std::make_shared<Template>("Bird", [](GameObject& root) {
    auto* bird = root.AddComponent<InGameBird>();
    GameObject* graphics = GameObject::Create("Graphics", &root.transform());
    graphics->AddComponent<SpriteRenderer>();
    bird->graphics = graphics;
    root.AddComponent<BirdDestructionHelper>()->myBird = bird;
  });
}

class Birds : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A fixed seed makes the decor's random draws repeat from run to run, so a failure can be
    // reproduced.
    DecorRandom::InitState(106);
  }
  // The area is wired while inactive, so its start-up sees the prefab, sizes and counts set here
  // and not the defaults. Activating it and stepping once then creates the pool.
  InGameBirdArea& MakeArea(float width = 3, float length = 1, int birds = 3, int start = 3) {
    GameObject* go = GameObject::Create("Birds");
    go->SetActive(false);
    go->transform().SetPosition({0, -3.5f, 2});
    auto* area = go->AddComponent<InGameBirdArea>();
    area->birdPrefab = BirdTemplate();
    area->areaWidth = width;
    area->areaLength = length;
    area->maxBirds = birds;
    area->startBirdCount = start;
    GameObject* squish = GameObject::Create("Squish", &go->transform());
    area->birdSquishAudioSource = squish->AddComponent<AudioSource>();
    // 4000 samples at 8000 a second last half a second, long enough for a second squash one step
    // later to fall within the sound.
    area->birdSquishClips = {std::make_shared<AudioClip>("Squish", 8000, 1, std::vector<int16_t>(4000, 0))};
    area->featherParticles = GameObject::Create("Feathers", &go->transform())->AddComponent<ParticleSystem>();
    area->featherParticles->main.playOnAwake = false;
    go->SetActive(true);
    Step();
    return *area;
  }
  // Every bird of the pool on the ground, idle and shown.
  static void Ground(InGameBirdArea& area) {
    for (InGameBird* b : area.birdList) {
      MotionTweens::Kill(&b->gameObject());  // a bird flying down would stay in the air
      b->SetShown(true);
      area.PlaceBirdOnGround(*b);
    }
  }
  static int Shown(const InGameBirdArea& area) {
    int n = 0;
    for (InGameBird* b : area.birdList) n += b->IsShown();
    return n;
  }
};

TEST_F(Birds, AnAreaNarrowerThanHalfAUnitHasNoWandering) {
  struct Case {
    float width, length;
    bool wanders;
  };
  // One side below 0.5 is enough to stop wandering, whichever it is, while exactly 0.5 on both
  // sides still allows it.
  for (Case c : {Case{0.4f, 3, false}, Case{3, 0.4f, false}, Case{0.5f, 0.5f, true}}) {
    InGameBirdArea& area = MakeArea(c.width, c.length);
    EXPECT_EQ(area.wanderBehaviour, c.wanders) << c.width << " x " << c.length;
    if (!c.wanders) {
      Ground(area);
      StepSeconds(12);  // past the longest wander timer
      for (InGameBird* b : area.birdList)
        EXPECT_NE(b->currentState, InGameBird::BirdState::Walking) << "a bird of a narrow area walked";
    }
    // The step lets the destruction take effect before the next case builds its own area.
    Destroy(&area.gameObject());
    Step();
  }
}

TEST_F(Birds, AScareSendsEveryBirdUpWithinASecondAndHiddenBirdsReturn) {
  InGameBirdArea& area = MakeArea();
  Ground(area);
  ASSERT_EQ(Shown(area), 3);
  area.FlyAllAway(true, 0);  // a basket
  // Each bird leaves after a delay of its own of up to a second, and the extra 0.05 s covers the
  // last one.
  StepSeconds(1.05f);
  for (InGameBird* b : area.birdList) EXPECT_EQ(b->currentState, InGameBird::BirdState::Flying);
  StepSeconds(4);  // up ten units at eight a second, at the slowest draw
  EXPECT_EQ(Shown(area), 0) << "birds that reached the sky are hidden";
  area._birdReturnTimer = 100;
  int returned = 0;
  // Setting the timer to zero forces a return on every step. With even odds, a given bird is still
  // hidden after 20 rounds about once in a million.
  for (int round = 0; round < 20 && returned < 3; ++round) {
    area._birdReturnTimer = 0;
    Step();
    returned = Shown(area);
  }
  EXPECT_EQ(returned, 3) << "each hidden bird comes back with even odds per return";
  StepSeconds(3);
  for (InGameBird* b : area.birdList) EXPECT_TRUE(b->IsGrounded()) << "returned birds fly down to the patch";
}

TEST_F(Birds, TheReturnTimerIsDrawnBetweenTenAndTwentySeconds) {
  InGameBirdArea& area = MakeArea();
  for (int i = 0; i < 50; ++i) {
    area.ResetBirdReturnTimer();
    EXPECT_GE(area._birdReturnTimer, 10);
    EXPECT_LE(area._birdReturnTimer, 20);
  }
}

TEST_F(Birds, ABirdFlyingUpIsSafeAndTakesNoNewSkyTarget) {
  InGameBirdArea& area = MakeArea();
  Ground(area);
  InGameBird& bird = *area.birdList.front();
  // False sends the bird up.
  area.FlyBirdToPosition(bird, false);
  StepSeconds(0.5f);  // well above the patch
  // The patch lies at y -3.5, where MakeArea puts it, so this requires more than half a unit of
  // height before the bird counts as out of reach.
  ASSERT_GT(bird.transform().position().y, -3.5f + 0.5f);
  const Vector3 target = bird.moveTargetPosition;
  area.FlyBirdToPosition(bird, false);
  EXPECT_EQ(bird.moveTargetPosition, target) << "a bird in the air can only be sent down";
  bird.KillMe(bird.transform().position());
  // The squash has no effect at all on a rising bird: it stays alive and stays in the pool.
  EXPECT_FALSE(bird.dead());
  EXPECT_EQ(area.birdList.size(), 3u);
}

TEST_F(Birds, ASecondSquashDuringTheSquishLeavesASplatAndFeathersQuietly) {
  InGameBirdArea& area = MakeArea();
  Ground(area);
  InGameBird& first = *area.birdList[0];
  // Both references are taken before the first squash, because a squashed bird leaves birdList and
  // shifts the indices.
  InGameBird& second = *area.birdList[1];
  first.KillMe(first.transform().position());
  Step();
  second.KillMe(second.transform().position());
  // The second squash finds the source still busy and starts no new sound, yet its splat and
  // feathers are counted below.
  EXPECT_EQ(area.squishesPlayed, 1) << "the squish still sounds";
  // The total of both squashes.
  EXPECT_EQ(area.featherParticles->particleCount(), 40);
  int splats = 0;
  for (Transform* child : area.transform().children()) splats += child->gameObject().name() == "Splat";
  EXPECT_EQ(splats, 2);
  EXPECT_EQ(area.birdList.size(), 1u) << "squashed birds leave the pool";
  // The squashed birds' objects outlive the squash for a moment, so the children are counted after
  // a short wait.
  StepSeconds(0.35f);
  EXPECT_EQ(area.transform().childCount(), 2 + 1 + 2) << "squish, feathers, the last bird, two splats";
}

TEST_F(Birds, ASquashPushesTheBallAwayWithAForceOf250) {
  InGameBirdArea& area = MakeArea();
  Ground(area);
  InGameBird& bird = *area.birdList.front();
  GameObject* ball = GameObject::Create("Ball");
  ball->SetTag("Ball");
  auto* body = ball->AddComponent<Rigidbody2D>();
  // Without gravity the push is the only thing that changes the velocity.
  body->SetGravityScale(0);
  const Vector3 at = bird.transform().position();
  // Directly above the bird, so the push has no sideways part, and 0.3 away in depth, which is
  // still within reach.
  ball->transform().SetPosition({at.x, at.y + 0.2f, at.z + 0.3f});
  auto* helper = bird.GetComponent<BirdDestructionHelper>();
  helper->OnTouch(*ball);
  EXPECT_TRUE(bird.dead());
  // Force over one physics step, on a body of mass 1: straight up from the bird.
  StepSeconds(Time::fixedDeltaTime() * 1.5f);
  // Velocity gained is force times step over mass: with a step of 0.02 s and a mass of 1, that is
  // 250 x 0.02 = 5 units a second.
  EXPECT_NEAR(body->velocity().y, 250 * Time::fixedDeltaTime() / body->mass(), 0.5f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3);

  // The first bird has left the pool, so front() is now a living one.
  InGameBird& other = *area.birdList.front();
  GameObject* far = GameObject::Create("Far");
  far->SetTag("Ball");
  far->transform().SetPosition(other.transform().position() + Vector3{0, 0, 0.8f});
  other.GetComponent<BirdDestructionHelper>()->OnTouch(*far);
  EXPECT_FALSE(other.dead()) << "too far in depth";
  GameObject* untagged = GameObject::Create("Stick");
  // Placed exactly on the bird, so only the missing tag can be the reason it survives.
  untagged->transform().SetPosition(other.transform().position());
  other.GetComponent<BirdDestructionHelper>()->OnTouch(*untagged);
  EXPECT_FALSE(other.dead()) << "only a ball, a head or a hand squashes";
}

}  // namespace
}  // namespace slamvik::testing
