// The crowd: the fill hides its share of seats, a group's limit holds across blocks, a block
// whose groups run out hides the seat instead of drawing for ever, and a reaction fades the
// other crowd sounds out and brings the ambience back at 0.4.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "src/presentation/crowd_controller.h"
#include "src/presentation/sprite_crowd_controller.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// Builds small crowds out of a controller, a shared model and blocks of seats, then counts what
// the seats show. Each test fills in the model and makes the controller on an inactive object,
// adds its blocks, and only then wakes the controller and steps, because the draw works from
// whatever is set up by that point. Seats are matched to groups by their sprite lists, which works
// because each group gets newly made frames. The sound tests hang three audio sources under the
// same controller and step time past the longest possible fades, so that drawn lengths can't
// change the result.
std::shared_ptr<Sprite> Frame() { return std::make_shared<Sprite>("Frame", nullptr, Rect{0, 0, 1, 1}); }

// A limit of 0 means no limit: a group left at the default fills six seats in a row in one test
// below.
std::shared_ptr<CrowdGroup> Group(const char* name, int maxInstances = 0) {
  auto g = std::make_shared<CrowdGroup>();
  g->name = name;
  g->normal = {Frame(), Frame()};
  g->cheering = {Frame()};
  g->maxInstances = maxInstances;
  return g;
}

// Pure silence, since only the length matters: 2 s at 8000 samples a second is 16000 zeros, 0.5 s
// is 4000.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds = 2) {
  return std::make_shared<AudioClip>(name, 8000, 1, std::vector<int16_t>(static_cast<size_t>(8000 * seconds), 0));
}

class Crowd : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A fixed seed makes the draws taken from DecorRandom repeat from run to run.
    DecorRandom::InitState(38);
    model = std::make_shared<CrowdModel>();
  }

  // The controller, woken with the model and the fill as given (no random fill).
  CrowdController& MakeController(int fill = 100) {
    GameObject* go = GameObject::Create("Crowd");
    // Switched off before the component is added, so that it can't wake until its fields are
    // filled in and Wake turns the object on.
    go->SetActive(false);
    auto* c = go->AddComponent<CrowdController>();
    c->crowdModelPath.clear();
    c->crowdModel = model;
    c->crowdFillPercentage = fill;
    // With the random fill on, waking would replace the given percentage by a drawn one, and the
    // seat counts could not be foretold.
    c->useRandomCrowdFill = false;
    c->useUniqueCrowd = true;
    controller = c;
    return *c;
  }
  // The seats are children of the block, where the counting helpers look for them. The block is
  // active at once but draws no earlier than the next Step, so its settings can still be changed
  // after this returns.
  SpriteCrowdController& MakeBlock(int seats, bool preventRepeats = true) {
    GameObject* go = GameObject::Create("Block");
    auto* block = go->AddComponent<SpriteCrowdController>();
    block->preventInlineRepeats = preventRepeats;
    for (int i = 0; i < seats; ++i) GameObject::Create("Seat", &go->transform())->AddComponent<CrowdRenderer>();
    return *block;
  }
  // Call it last, once the model, the blocks and any audio sources are in place. Activation wakes
  // the controller, and the step lets the blocks make their draws.
  void Wake() {
    controller->gameObject().SetActive(true);
    Step();
  }
  // Passing true also lists hidden seats; each then adds 1 or 0 by its own active flag.
  static int Shown(SpriteCrowdController& block) {
    int n = 0;
    for (auto* seat : block.GetComponentsInChildren<CrowdRenderer>(true)) n += seat->gameObject().activeSelf();
    return n;
  }
  // Compares frame lists rather than names. The active check comes first because a hidden seat
  // should not count, whatever sprites it holds.
  static int Showing(SpriteCrowdController& block, const CrowdGroup& group) {
    int n = 0;
    for (auto* seat : block.GetComponentsInChildren<CrowdRenderer>(true))
      if (seat->gameObject().activeSelf() && seat->normalSprites == group.normal) ++n;
    return n;
  }

  std::shared_ptr<CrowdModel> model;
  // Not owned here: it points at the component made by the latest MakeController, and is stale
  // once that object is destroyed.
  CrowdController* controller = nullptr;
};

TEST_F(Crowd, TheFillHidesItsShareOfSeats) {
  struct Case {
    int fill, seats, shown;
  };
  // 80 % of 50 is 40. 110 % of 50 would be 55, so the block's own 50 seats cap it. 50 % of 5 is
  // 2.5, which rounds down to 2.
  for (Case c : {Case{80, 50, 40}, Case{110, 50, 50}, Case{100, 7, 7}, Case{50, 5, 2}}) {
    model->crowdGroups = {Group("A"), Group("B")};
    MakeController(c.fill);
    SpriteCrowdController& block = MakeBlock(c.seats);
    Wake();
    EXPECT_EQ(Shown(block), c.shown) << "fill " << c.fill << " of " << c.seats;
    // Hidden seats are dropped from the block's list, so its size matches the seats on show.
    EXPECT_EQ(static_cast<int>(block.crowdRenderers.size()), c.shown);
    // Both objects must go before the next case, or an old controller and block would still be
    // there beside the new ones. The Step below lets the destruction take effect.
    Destroy(&controller->gameObject());
    Destroy(&block.gameObject());
    Step();
  }
}

TEST_F(Crowd, TheRandomFillDrawsWithinTwentyOfTheSetFill) {
  GameObject* go = GameObject::Create("Crowd");
  go->SetActive(false);
  auto* c = go->AddComponent<CrowdController>();
  c->crowdModelPath.clear();
  // The fill is drawn during activation itself, so no Step is needed before reading it. The bounds
  // include 80 and leave out 120.
  go->SetActive(true);
  EXPECT_GE(c->crowdFillPercentage, 80);
  EXPECT_LT(c->crowdFillPercentage, 120);
}

TEST_F(Crowd, AGroupLimitedToTwoShowsOnTwoSeatsAcrossAllBlocks) {
  auto rare = Group("Rare", 2);
  model->crowdGroups = {rare, Group("Plain")};
  MakeController();
  // Two blocks of 12 share one controller. A limit counted per block would let the rare group show
  // on up to four seats instead of two.
  SpriteCrowdController& first = MakeBlock(12);
  SpriteCrowdController& second = MakeBlock(12);
  Wake();
  EXPECT_EQ(Showing(first, *rare) + Showing(second, *rare), 2);
  // The count is kept on the controller under the group's address, which is how one block learns
  // of the other's draws.
  EXPECT_EQ(controller->crowdGroupInstanceCounts[rare.get()], 2);
  // The draw past the limit took it out of the choices of the block that drew it.
  bool removedSomewhere = first.crowdGroups.size() == 1 || second.crowdGroups.size() == 1;
  // Each block keeps its own list of choices, and which block draws past the limit depends on the
  // draws, so either may have shrunk from two groups to one.
  EXPECT_TRUE(removedSomewhere);
  EXPECT_EQ(Shown(first) + Shown(second), 24) << "the other group fills the rest";
  EXPECT_EQ(controller->crowdBlocks.size(), 2u);
}

TEST_F(Crowd, UniqueSpectatorsTakeOneSeatEachAndKeepTheirFirstFrame) {
  auto star = Group("Star");
  model->crowdGroups = {Group("A"), Group("B")};
  model->uniqueGroups = {star};
  MakeController();
  SpriteCrowdController& block = MakeBlock(10);
  Wake();
  EXPECT_EQ(Showing(block, *star), 1);
  // Ten seats less the unique one leaves nine in the list. Being off that list is what keeps the
  // star on its first frame.
  EXPECT_EQ(block.crowdRenderers.size(), 9u) << "the unique seat no longer animates";
}

// The mend: with one group left the no-repeat draw never ended, and with every group past
// its limit there was nothing to draw. One left may repeat; none left hides the seat.
TEST_F(Crowd, ABlockThatRunsOutOfGroupsEndsItsDraws) {
  auto only = Group("Only");
  model->crowdGroups = {only};
  MakeController();
  // No-repeat is on with a single group to choose from, so each seat after the first has only its
  // neighbour's group to draw.
  SpriteCrowdController& repeats = MakeBlock(6, true);
  Wake();
  EXPECT_EQ(Showing(repeats, *only), 6) << "a single group repeats seat after seat";

  SpriteCrowdController& block = MakeBlock(3);
  // Set before the Step in which the block would start, so that it makes no draw of its own and
  // the test can hand it groups and seats one at a time.
  block.drawOnStart = false;
  Step();
  block.crowdGroups = {Group("Once", 1)};
  std::vector<CrowdRenderer*> seats = block.GetComponentsInChildren<CrowdRenderer>();
  // The first argument is the previous seat's group index, with -1 for no previous seat. The
  // result is the index chosen, here 0 for the only group.
  EXPECT_EQ(block.AssignGroupToRenderer(-1, *seats[0]), 0);
  // The first call used up the limit of 1, so this draw removes the group, finds the list empty
  // and returns -1.
  EXPECT_EQ(block.AssignGroupToRenderer(0, *seats[1]), -1) << "past its limit, nothing is left";
  EXPECT_TRUE(block.crowdGroups.empty());
  // The seats are put back by hand, since this block never drew on start. DrawBlock then meets
  // three seats and no groups, and must hide all three.
  block.crowdRenderers = seats;
  block.crowdGroups = {};
  block.DrawBlock();
  EXPECT_EQ(Shown(block), 0) << "a seat with no group left is hidden";
}

class CrowdSounds : public Crowd {
 protected:
  // The controller must already exist, as the source becomes its child.
  AudioSource* Source(const char* name) {
    auto* s = GameObject::Create(name, &controller->transform())->AddComponent<AudioSource>();
    return s;
  }
  void MakeSoundedController() {
    model->crowdGroups = {Group("A"), Group("B")};
    model->ambience = {Clip("Ambience")};
    model->cheers = {Clip("Cheer")};
    model->incidents = {Clip("Incident", 0.5f)};
    CrowdController& c = MakeController();
    c.ambience = Source("Ambience");
    c.cheers = Source("Cheers");
    c.incidents = Source("Incidents");
    // Equal bounds fix the gap at 50, longer than the 18 s the longest sound test runs, so no
    // second incident is due in between.
    c.minTimeBetweenIncidents = c.maxTimeBetweenIncidents = 50;
    block = &MakeBlock(4);
    Wake();
  }
  SpriteCrowdController* block = nullptr;
};

TEST_F(CrowdSounds, ACheerFadesTheAmbienceOutAndBringsItBackAtFourTenths) {
  MakeSoundedController();
  AudioSource& ambience = *controller->ambience;
  AudioSource& cheers = *controller->cheers;
  ASSERT_TRUE(ambience.isPlaying()) << "the first ambience clip plays from the start";
  EXPECT_TRUE(controller->incidents->isPlaying()) << "the first incident plays on the first frame";

  std::vector<CrowdController::CrowdReaction> reported;
  // Declared after the list it writes to, so the connection is closed before the list is
  // destroyed.
  ScopedConnection report =
      CrowdController::OnReacted.Subscribe([&](CrowdController::CrowdReaction r) { reported.push_back(r); });
  // A length of 3, a fade of 0.5 s and a full volume of 1. Lengths and fades can each run up to 20
  // % longer, hence 3.6 s and 0.6 s in the waits below.
  controller->React(CrowdController::CrowdReaction::Cheers, 3, 0.5f, 1);
  EXPECT_EQ(block->currentState, CrowdGroup::CrowdState::Cheering);
  // The cheer clip lasts 2 s and the reaction up to 3.6 s, so without looping it would fall silent
  // early.
  EXPECT_TRUE(cheers.loop());
  StepSeconds(0.65f);  // past the longest fade (0.5 s + 20 %)
  EXPECT_FLOAT_EQ(cheers.volume(), 1);
  EXPECT_FALSE(ambience.isPlaying()) << "faded out and stopped";

  StepSeconds(3.6f + 0.65f);  // the longest length, then the fade-out
  EXPECT_FALSE(cheers.isPlaying());
  EXPECT_EQ(block->currentState, CrowdGroup::CrowdState::Normal);
  EXPECT_TRUE(ambience.isPlaying());
  StepSeconds(1.25f);  // the ambience's own fade-in (1 s + 20 %)
  EXPECT_NEAR(ambience.volume(), 0.4f, 1e-4);
  EXPECT_EQ(reported, std::vector{CrowdController::CrowdReaction::Cheers}) << "the ambience's return is not reported";
}

TEST_F(CrowdSounds, TheAmbienceCyclesOnItsOnlyClip) {
  MakeSoundedController();
  AudioSource& ambience = *controller->ambience;
  // None stands for the ambience. A length of 10 can stretch to 12 s, and the three waits add up
  // to 18 s, so at least one changeover falls inside the loop and has to pick the same clip again.
  controller->React(CrowdController::CrowdReaction::None, 10, 1, 0.4f);
  for (int cycle = 0; cycle < 3; ++cycle) {
    StepSeconds(6);
    EXPECT_TRUE(ambience.isPlaying());
    EXPECT_EQ(ambience.clip(), model->ambience.front());
  }
}

TEST_F(CrowdSounds, AReactionWithoutClipsOnlySetsTheState) {
  MakeSoundedController();
  // The model has no applause clips, yet the block still cheers. Fading the ambience here would
  // leave silence, with no clip to take its place.
  controller->React(CrowdController::CrowdReaction::Applause, 3, 0.5f, 1);
  EXPECT_EQ(block->currentState, CrowdGroup::CrowdState::Cheering);
  EXPECT_TRUE(controller->ambience->isPlaying()) << "nothing faded for a reaction that plays nothing";
  controller->React(CrowdController::CrowdReaction::Boos, 3, 0.5f, 1);
  EXPECT_EQ(block->currentState, CrowdGroup::CrowdState::Normal);
}

}  // namespace
}  // namespace slamvik::testing
