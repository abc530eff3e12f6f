// The two engines side by side, and the value engine's punches and shakes.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/kill_tweens_on_destroy.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine {
namespace {

using EnginesTest = testing::TweenFixture;

// What a screen's tween-kill component does when it goes away.
class CompleteValueTweensOnDestroy final : public Component {
 public:
  // Passing true asks for completion, so the running value tweens jump to their ends and their
  // callbacks run inside the Destroy call that leads here.
  void OnDestroy() override { ValueTweens::KillAll(true); }
};

TEST_F(EnginesTest, CompletingAllOfTheValueEngineFinishesItsTweensAndLeavesTheMotionEngines) {
  GameObject* box = GameObject::Create("Box");
  float value = 0;
  int calls = 0;
  bool sequenceDone = false;
  // None of these would be over by the time of the kill at 0.25 s: this one needs 1 s and the call
  // after it 3 s. The end states checked below therefore come from the completion, not from
  // ordinary play.
  ValueTweens::Value<float>(nullptr, 0, 8, 1.0f, [&](float v) { value = v; });
  ValueTweens::DelayedCall(3, [&] { ++calls; });
  ValueTweens::Sequence()
      .Append(ValueTweens::MoveLocalY(box->transform(), 4, 1.0f))
      .AppendCallback([&] { ++calls; })
      .OnComplete([&] { sequenceDone = true; });
  MotionTweens::MoveLocalX(box->transform(), 10, 1.0f);
  // A value tween made by a callback of the completion is new, and lives on.
  ValueTweens::DelayedCall(2, [&] { ValueTweens::DelayedCall(1, [&] { calls += 10; }); });
  GameObject* killer = GameObject::Create("TweenKill");
  killer->AddComponent<CompleteValueTweensOnDestroy>();
  Frames(5);
  // This happens between frames, so the object goes at once and the results can be checked without
  // another frame.
  Destroy(killer);
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(box->transform().localPosition().y, 4.0f);
  EXPECT_TRUE(sequenceDone);
  // One count is from the 3 s call and one from the sequence's callback. The third callback has
  // run too, but it only schedules the addition of 10 for 1 s later.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ValueTweens::runningCount(), 1);  // the one born of a completion
  // Five frames make 0.25 s of a 1 s linear move to 10, so x is 2.5, just as if no kill had
  // happened.
  EXPECT_NEAR(box->transform().localPosition().x, 2.5f, 1e-3f);
  EXPECT_TRUE(MotionTweens::IsTweening(box));
  Frames(16);
  EXPECT_EQ(box->transform().localPosition().x, 10.0f);
  // The late call was made at the kill with a delay of 1 s. The 16 frames above give it 0.8 s and
  // these bring it to 1.05 s, so calls goes from 2 to 12.
  Frames(5);
  EXPECT_EQ(calls, 12);
}

// A transition overlay stops the screens' tweens before a scene change but not its own.
TEST_F(EnginesTest, KillAllExceptSparesTweensOnTheObjectAndBelowIt) {
  GameObject* overlay = GameObject::Create("Overlay");
  GameObject* logo = GameObject::Create("Logo", &overlay->transform());
  GameObject* panel = GameObject::Create("Panel");
  // Starting from zero makes a final scale of 1 proof that the spared tween really played on.
  logo->transform().SetLocalScale({0, 0, 0});
  float wipe = 0, screen = 0;
  MotionTweens::Scale(logo->transform(), 1.0f, 1.0f);
  MotionTweens::Value<float>(overlay, 0, 1, 1.0f, [&](float v) { wipe = v; });
  MotionTweens::MoveLocalX(panel->transform(), 10, 1.0f);
  MotionTweens::Value<float>(nullptr, 0, 1, 1.0f, [&](float v) { screen = v; });  // no target: a screen's
  ValueTweens::Sequence()
      .Append(ValueTweens::MoveLocalY(panel->transform(), 2, 1.0f))
      .Append(ValueTweens::MoveLocalY(logo->transform(), 2, 1.0f));  // holds an overlay tween: spared whole
  ValueTweens::MoveLocalZ(panel->transform(), 5, 1.0f);
  Frames(2);
  // The two are the panel's x move and the value without a target. The logo's scale stays because
  // the logo is a child of the overlay.
  EXPECT_EQ(MotionTweens::KillAllExcept(overlay), 2);
  // Just the z move counts here.
  EXPECT_EQ(ValueTweens::KillAllExcept(overlay), 1);
  float screenAtKill = screen;
  Vector3 panelAtKill = panel->transform().localPosition();
  // 3.5 s is enough for the sequence's two 1 s moves, which run one after the other.
  Frames(70);
  EXPECT_EQ(wipe, 1.0f);
  EXPECT_EQ(logo->transform().localScale().x, 1.0f);
  EXPECT_EQ(screen, screenAtKill);
  EXPECT_EQ(panel->transform().localPosition().x, panelAtKill.x);
  EXPECT_EQ(panel->transform().localPosition().y, 2.0f) << "its sequence was spared";
  EXPECT_EQ(panel->transform().localPosition().z, panelAtKill.z);
  EXPECT_EQ(MotionTweens::KillAllExcept(nullptr), 0) << "nothing left; a null spares nothing";
}

TEST_F(EnginesTest, ADestroyInsideTheTweensStageEndsTheObjectsTweensAtTheEndOfTheFrame) {
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<KillTweensOnDestroy>()->complete = true;
  bool landed = false;
  MotionTweens::MoveLocalX(box->transform(), 10, 1.0f).OnComplete([&] {
    // The completion runs as part of the box's destruction, and the box must still be readable at
    // that point.
    landed = box->transform().localPosition().x == 10.0f;
  });
  // This falls due a quarter of the way through the move, so x can be 10 only if the destroy
  // completed it.
  ValueTweens::DelayedCall(0.25f, [box] { Destroy(box); });
  Frames(5);
  EXPECT_TRUE(landed);
  EXPECT_EQ(MotionTweens::runningCount(), 0);
}

// An input-stage system that starts the first tweens of the run, before either engine exists.
class StartsTweensOnInput final : public RuntimeSystem {
 public:
  void OnInput() override {
    // The box is set after the system is added, so a null means nothing to start yet. The flag
    // keeps later frames from starting the moves again.
    if (box && !done) {
      MotionTweens::MoveLocalX(box->transform(), 1, 0.5f);
      ValueTweens::MoveLocalY(box->transform(), 1, 0.5f);
      done = true;
    }
  }
  GameObject* box = nullptr;
  bool done = false;
};

TEST_F(EnginesTest, TheFirstTweenMayBeMadeInsideAnotherSystemsStage) {
  auto& input = runtime->AddSystem<StartsTweensOnInput>();
  input.box = GameObject::Create("Box");
  // Ten frames cover the 0.5 s, and one is to spare.
  Frames(11);
  EXPECT_EQ(input.box->transform().localPosition(), Vector3(1, 1, 0));
}

TEST_F(EnginesTest, APunchSwingsOutAndReturnsExactlyToTheStart) {
  struct Case {
    int vibrato;
    float elasticity;
    int loops;
  };
  // The cases are no elasticity, full elasticity with more swings, and four yoyo loops, where an
  // error in returning to the start could build up from loop to loop.
  for (const Case& c : {Case{2, 0, 1}, Case{10, 1, 1}, Case{5, 1, 4}}) {
    SCOPED_TRACE(::testing::Message() << c.vibrato << " " << c.elasticity << " " << c.loops);
    GameObject* box = GameObject::Create("Box");
    box->transform().SetLocalPosition({1, 2, 0});
    box->transform().SetLocalScale({1, 1, 1});
    ValueTweens::PunchPosition(box->transform(), {0, 1, 0}, 0.5f, c.vibrato, c.elasticity)
        .SetLoops(c.loops, LoopType::Yoyo);
    ValueTweens::PunchScale(box->transform(), {0.1f, 0.1f, 0}, 0.5f, c.vibrato, c.elasticity);
    float highest = 2;
    float lowest = 2;
    // At 0.01 s a step, one 0.5 s loop takes 50 steps. Four loops take 200, and the 5 extra let
    // the last one end.
    for (int i = 0; i < 50 * c.loops + 5; ++i) {
      Step(1, 0.01f);
      float y = box->transform().localPosition().y;
      highest = std::max(highest, y);
      lowest = std::min(lowest, y);
      // The punch has no x part, so x must hold its exact value in mid-swing as well.
      EXPECT_EQ(box->transform().localPosition().x, 1.0f);
    }
    EXPECT_GT(highest, 2.7f);
    // Without elasticity it never passes the start; with it, it swings past.
    if (c.elasticity == 0) {
      EXPECT_GE(lowest, 2.0f - 1e-5f);
    } else {
      EXPECT_LT(lowest, 1.7f);
    }
    // The comparison is exact, so the last frame has to restore the start itself and not a value
    // close to it.
    EXPECT_EQ(box->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(box->transform().localScale(), Vector3(1, 1, 1));
    Destroy(box);
  }
}

TEST_F(EnginesTest, AShakeStaysWithinItsStrengthAndEndsAtTheStart) {
  GameObject* box = GameObject::Create("Box");
  box->transform().SetLocalPosition({3, 3, 0});
  ValueTweens::ShakePosition(box->transform(), {0.5f, 1.0f, 0}, 1.0f, 8);
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    Vector3 d = box->transform().localPosition() - Vector3(3, 3, 0);
    EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(d.y), 1.0f + 1e-5f);
    EXPECT_EQ(d.z, 0.0f);
    // Without this check, a shake that did nothing would pass all the bounds above.
    moved = moved || d.magnitude() > 0.05f;
  }
  // The 20 frames above are the full 1 s. This one makes sure the shake has ended before the exact
  // check.
  Frames(1);
  EXPECT_TRUE(moved);
  EXPECT_EQ(box->transform().localPosition(), Vector3(3, 3, 0));
}

}  // namespace
}  // namespace engine
