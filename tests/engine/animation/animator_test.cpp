// Animators: states driven by parameters, clips that move objects, events at clip times.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using namespace engine;

// Receives the clip events on the animator's own object. The registered names have to match the
// function names in the clips below, and counting tells a repeated event from a single one.
class Counter final : public Component {
 public:
  Counter() {
    RegisterCall("OnHit", [this] { ++hits; });
    RegisterCall("OnLoop", [this] { ++loops; });
  }
  int hits = 0;
  int loops = 0;
};

// The state machine most tests share. Idle loops Spin and leaves on the trigger or on a Level
// above 2, Pop returns to Idle after one full pass, and Dead can be entered from any state. Dead
// and High play no clip. A curve's path names a child of the animator's object, so Icon and Glow
// must exist under Root; a curve without a path moves Root itself.
constexpr const char* Controller = R"({
  "parameters": [{"name": "DoAnimation", "type": "trigger"}, {"name": "Dead", "type": "bool"},
                 {"name": "Speed", "type": "float", "default": 1}, {"name": "Level", "type": "int"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "Spin"}, {"name": "Pop", "clip": "Pop", "speedParameter": "Speed"},
             {"name": "Dead"}, {"name": "High"}],
  "transitions": [{"from": "Idle", "to": "Pop", "conditions": [{"parameter": "DoAnimation", "mode": "if"}]},
                  {"from": "Pop", "to": "Idle", "exitTime": 1},
                  {"from": "Any", "to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
                  {"from": "Idle", "to": "High", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2}]}],
  "clips": [
    {"name": "Spin", "length": 1, "loop": true,
     "curves": [{"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}],
     "events": [{"time": 0.5, "function": "OnLoop"}]},
    {"name": "Pop", "length": 1,
     "curves": [{"path": "Icon", "property": "localScale", "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 1]], [1, [1, 1, 1]]]},
                {"path": "Icon", "property": "color.a", "keys": [[0, 1], [1, 0]]},
                {"path": "Glow", "property": "active", "keys": [[0, 0], [0.3, 1]]}],
     "events": [{"time": 0.2, "function": "OnHit"}]}]
})";

// Builds the object tree that the clip paths expect and starts the animator on the shared
// controller, so each test begins in Idle.
class AnimatorTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root = GameObject::Create("Root");
    icon = GameObject::Create("Icon", &root->transform());
    sprite = icon->AddComponent<SpriteRenderer>();
    glow = GameObject::Create("Glow", &root->transform());
    counter = root->AddComponent<Counter>();
    animator = root->AddComponent<Animator>();
    controller = AnimatorController::Parse(Controller, "Test");
    // A fatal failure in SetUp keeps the test body from running, so a mistake in the data above is
    // reported here and not as a row of wrong states.
    ASSERT_TRUE(controller);
    animator->SetRuntimeAnimatorController(controller);
  }
  GameObject *root = nullptr, *icon = nullptr, *glow = nullptr;
  SpriteRenderer* sprite = nullptr;
  Counter* counter = nullptr;
  Animator* animator = nullptr;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, EventFiresOnceAtItsTime) {
  animator->SetTrigger("DoAnimation");
  Step();  // Idle -> Pop; Pop starts at 0
  ASSERT_TRUE(animator->IsInState("Pop"));
  Step(11);  // 0.183 s into Pop
  EXPECT_EQ(counter->hits, 0);
  Step(2);  // 0.217 s
  EXPECT_EQ(counter->hits, 1);
  // Pop lasts 60 frames and 13 are used, so it ends after 47 more and the rest passes in Idle. The
  // unchanged count shows that leaving the state does not fire the event again.
  Step(60);  // past the end and back to Idle
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(counter->hits, 1);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerLoopAndWraps) {
  // Advance moves the animator without running frames. A quarter of the one-second turn from 0 to
  // 90 degrees is 22.5.
  animator->Advance(0.25f);
  EXPECT_NEAR(root->transform().localEulerAngles().z, 22.5f, 1e-3f);
  animator->Advance(2.5f);  // to 2.75 s: events at 0.5, 1.5, 2.5
  EXPECT_EQ(counter->loops, 3);
  // The pose wraps, so 2.75 s is sampled at 0.75 s and gives 67.5 degrees. The normalized time
  // below does not wrap and keeps the two finished loops in its whole part.
  EXPECT_NEAR(root->transform().localEulerAngles().z, 67.5f, 1e-3f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.75f, 1e-4f);
}

TEST_F(AnimatorTest, ClipsScaleTintAndToggleObjects) {
  animator->Play("Pop");
  // Play applies the clip's first moment at once: Glow's key at 0 switches it off before any time
  // has passed.
  EXPECT_FALSE(glow->activeSelf());
  animator->Advance(0.25f);
  // 0.25 s is halfway between the keys at 0 and 0.5, so the scale is midway between 1 and 2, while
  // the alpha has gone a quarter of its way from 1 to 0.
  EXPECT_NEAR(icon->transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(sprite->color().a, 0.75f, 1e-4f);
  // The active property steps instead of blending: it holds the key at 0 until 0.3 s, where a
  // blend would already stand at about 0.83.
  EXPECT_FALSE(glow->activeSelf());
  animator->Advance(0.25f);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_NEAR(icon->transform().localScale().y, 2.0f, 1e-4f);
  EXPECT_NEAR(icon->transform().localScale().z, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, TriggersBoolsFloatsAndIntsDriveTheStates) {
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("DoAnimation");
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Pop"));
  animator->SetFloat("Speed", 0.5f);
  animator->Advance(1.0f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f) << "speed parameter halves the rate";
  // The two speeds multiply: 2 times the parameter's 0.5 is the normal rate, so half a second
  // takes Pop from 0.5 to its exit time of 1.
  animator->SetSpeed(2);
  animator->Advance(0.5f);
  EXPECT_TRUE(animator->IsInState("Idle")) << "the trigger was used up and the exit time was reached";
  // A trigger that was still set would send Idle to Pop again here.
  animator->Advance(0.1f);
  EXPECT_TRUE(animator->IsInState("Idle"));

  // The greater mode is strict: 2 does not pass the threshold of 2, but 3 does.
  animator->SetInteger("Level", 2);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetInteger("Level", 3);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("High"));

  // The state is High now, which has no outgoing transition of its own, so the one from Any is
  // what leads to Dead.
  animator->SetBool("Dead", true);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Dead"));
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->IsInState("Dead")) << "an Any transition does not re-enter its own state";
  EXPECT_EQ(animator->GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, ControllersSwapAtRunTimeAndUnknownNamesOnlyWarn) {
  std::vector<std::string> warnings;
  ScopedConnection c = Log::OnMessage().Subscribe([&](LogLevel l, const std::string& t) {
    if (l != LogLevel::Info) warnings.push_back(t);
  });
  Log::SetEchoToStderr(false);
  // A valid call that logs nothing. It is there for the end of the test, where swapping
  // controllers has to reset the value.
  animator->SetBool("Dead", true);
  animator->SetTrigger("NoSuch");
  animator->SetFloat("Dead", 1);  // wrong type
  animator->Play("NoSuchState");
  // One message each for the unknown trigger, the float set on a bool and the unknown state; none
  // of them throws.
  EXPECT_EQ(warnings.size(), 3u);
  animator->FireEvent("Nobody");
  EXPECT_EQ(warnings.size(), 4u) << "an event without a receiver is an error";
  Log::SetEchoToStderr(true);

  auto other = AnimatorController::Parse(R"({"states": [{"name": "Only"}]})", "Other");
  ASSERT_TRUE(other);
  animator->SetRuntimeAnimatorController(other);
  // Setting a controller enters its starting state straight away, with no Advance, even though
  // this one names no defaultState.
  EXPECT_TRUE(animator->IsInState("Only"));
  animator->SetRuntimeAnimatorController(controller);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_FALSE(animator->GetBool("Dead")) << "parameters start from their defaults";
  animator->FireEvent("OnHit");
  EXPECT_EQ(counter->hits, 1);
}

TEST(AnimatorControllerTest, BrokenDataLogsAndGivesNothing) {
  Log::SetEchoToStderr(false);
  // Each entry breaks one rule: the root must be an object, there must be a state, a parameter
  // type must be known, a condition must use a declared parameter and a state's name must be a
  // string.
  const char* broken[] = {
      "[1, 2]",
      R"({"states": []})",
      R"({"states": [{"name": "A"}], "parameters": [{"name": "p", "type": "colour"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "missing"}]}]})",
      R"({"states": [{"name": 5}]})",
  };
  for (const char* text : broken) EXPECT_EQ(AnimatorController::Parse(text), nullptr) << text;
  // A transition to an undeclared state is milder than the cases above: it is dropped and the
  // controller is still returned.
  auto skipped = AnimatorController::Parse(R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})");
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->transitions.empty());
  // The unknown property costs just its own curve, so one channel of two remains, and its single
  // key at 2 s sets the clip's length.
  auto clip = AnimationClip::Parse(R"({"curves": [{"property": "wobble", "keys": [[0, 1]]},
                                                  {"property": "localPosition.x", "keys": [[2, 1]]}]})");
  Log::SetEchoToStderr(true);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels.size(), 1u);
  EXPECT_FLOAT_EQ(clip->length, 2) << "length defaults to the last key";
}

}  // namespace
}  // namespace slamvik::testing
