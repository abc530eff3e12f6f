// One tween at a time: timing, loops, time scales, targets, kills. Frames are 0.05 s so that
// positions fall on round numbers.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/kill_tweens_on_destroy.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine {
namespace {

using testing::FakeGraphic;
using testing::FakeText;

class TweenTest : public testing::TweenFixture {
 protected:
  // Tests that tell several objects apart pass their own names, and the rest take the default.
  GameObject* Make(const char* name = "Box") { return GameObject::Create(name); }
};

// The start is 2 rather than 0 because it is read when the delay runs out. Halfway from 2 to 10 is
// 6, whereas a start read at creation would give 5.
TEST_F(TweenTest, MoveReadsItsStartAfterTheDelayAndLandsOnTheEnd) {
  GameObject* box = Make();
  int completions = 0;
  MotionTweens::MoveLocal(box->transform(), {10, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
  box->transform().SetLocalPosition({2, 0, 0});  // before the delay ends: this is the start
  Frames(10);                                    // 0.5 s: the delay is just over, nothing moved yet
  EXPECT_NEAR(box->transform().localPosition().x, 2.0f, 1e-4f);
  EXPECT_TRUE(MotionTweens::IsTweening(box));
  Frames(10);  // halfway, linear by default in this engine
  EXPECT_NEAR(box->transform().localPosition().x, 6.0f, 1e-3f);
  Frames(11);
  EXPECT_EQ(box->transform().localPosition().x, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(MotionTweens::IsTweening(box));
  // Further frames would expose a completion callback that fires again after the tween has ended.
  Frames(5);
  EXPECT_EQ(completions, 1);
}

// A yoyo ends at 10 after an odd number of loops and back at 0 after an even number, while a
// restart ends at 10 whatever the count. Zero loops plays as one.
TEST_F(TweenTest, LoopsEndWhereTheirTypeAndCountSay) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  const Case cases[] = {
      {1, LoopType::Yoyo, 10}, {2, LoopType::Yoyo, 0},     {3, LoopType::Yoyo, 10},
      {4, LoopType::Yoyo, 0},  {3, LoopType::Restart, 10}, {0, LoopType::Yoyo, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.loops << " loops, yoyo " << (c.type == LoopType::Yoyo));
    GameObject* box = Make();
    int completions = 0;
    MotionTweens::MoveLocalX(box->transform(), 10, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    // Both types pass through 5 here, a restart on its way up again and a yoyo on its way down, so
    // one check serves both.
    Frames(15);  // 0.75 s: halfway through the second loop, if there is one
    if (c.loops >= 2) {
      EXPECT_NEAR(box->transform().localPosition().x, 5.0f, 1e-3f);
    }
    // Each loop is 10 frames long, so this outlasts the longest case, and the single completion
    // shows that loops do not each report one.
    Frames(10 * std::max(1, c.loops) + 5);
    EXPECT_EQ(box->transform().localPosition().x, c.end);
    EXPECT_EQ(completions, 1);
    Destroy(box);
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilCompletedAtTheEndOfTheCurrentLoop) {
  GameObject* box = Make();
  bool done = false;
  TweenHandle h = MotionTweens::MoveLocalX(box->transform(), 10, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    done = true;
  });
  // 10 s is 20 loops of 0.5 s. An even number done means the next one runs forward, so completing
  // it lands on 10 and not on 0.
  Frames(200);
  EXPECT_TRUE(h.active());
  Frames(5);  // 10.25 s: a yoyo's forward loop, a quarter in
  h.Complete();
  EXPECT_TRUE(done);
  EXPECT_EQ(box->transform().localPosition().x, 10.0f);
  EXPECT_FALSE(h.active());
}

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroAndResumeWhileRealTimeOnesPlayOn) {
  GameObject* scaled = Make("Scaled");
  GameObject* real = Make("Real");
  MotionTweens::MoveLocalX(scaled->transform(), 10, 1.0f);
  MotionTweens::MoveLocalX(real->transform(), 10, 1.0f).SetRealTime();
  Frames(10);
  Time::SetTimeScale(0);
  // These 2 s of frozen game time let the real-time move finish while the scaled one waits at its
  // halfway point.
  Frames(40);
  EXPECT_NEAR(scaled->transform().localPosition().x, 5.0f, 1e-3f);
  EXPECT_EQ(real->transform().localPosition().x, 10.0f);
  Time::SetTimeScale(1);
  // The scaled move picks up at 5 with no jump for the time it missed, and another 0.25 s adds
  // 2.5.
  Frames(5);
  EXPECT_NEAR(scaled->transform().localPosition().x, 7.5f, 1e-3f);
  Frames(6);
  EXPECT_EQ(scaled->transform().localPosition().x, 10.0f);
}

TEST_F(TweenTest, TimeScalesMultiply) {
  GameObject* box = Make();
  MotionTweens::MoveLocalX(box->transform(), 10, 1.0f).SetTimeScale(2);
  Time::SetTimeScale(0.5f);
  // The two scales cancel out, 2 times 0.5, so the move runs at its normal pace and is halfway
  // after 10 frames.
  Frames(10);  // 0.5 s real, 0.25 s scaled, 0.5 s of tween
  EXPECT_NEAR(box->transform().localPosition().x, 5.0f, 1e-3f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompletionLandsAndCallsBack) {
  struct Case {
    bool complete;
    float x;
    int completions;
  };
  // Five frames bring x to 2.5. A plain kill leaves it there with no callback, and a completing
  // kill puts it on 10 and calls back once.
  for (const Case& c : {Case{false, 2.5f, 0}, Case{true, 10.0f, 1}}) {
    SCOPED_TRACE(c.complete);
    GameObject* box = Make();
    int completions = 0;
    int updates = 0;
    MotionTweens::MoveLocalX(box->transform(), 10, 1.0f).OnComplete([&] { ++completions; }).OnUpdate([&] {
      ++updates;
    });
    Frames(5);
    EXPECT_EQ(MotionTweens::Kill(box, c.complete), 1);
    EXPECT_NEAR(box->transform().localPosition().x, c.x, 1e-3f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(MotionTweens::IsTweening(box));
    // The count is taken after the kill, so an update made by the completion itself is already in
    // it. The next 1.5 s outlast the tween and must add nothing.
    int updatesAtKill = updates;
    Frames(30);
    EXPECT_NEAR(box->transform().localPosition().x, c.x, 1e-3f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(updates, updatesAtKill);
    Destroy(box);
  }
}

TEST_F(TweenTest, CompletingATweenStillInItsDelayReadsItsStartThenLands) {
  GameObject* box = Make();
  std::vector<float> seen;
  MotionTweens::MoveLocalX(box->transform(), 4, 1.0f).SetDelay(2).OnUpdate([&] {
    seen.push_back(box->transform().localPosition().x);
  });
  EXPECT_TRUE(MotionTweens::IsTweening(box));  // waiting counts
  // Only 0.15 s of the 2 s delay has passed, so the move has not begun and has not reported an
  // update.
  Frames(3);
  EXPECT_EQ(MotionTweens::Kill(box, true), 1);
  // The one update comes from the completion and already sees the final value, so neither the wait
  // nor the reading of the start reports one.
  EXPECT_EQ(seen, std::vector<float>{4});
}

// No KillTweensOnDestroy is attached here. The engines themselves must drop tweens whose target is
// gone, without completing them or calling back.
TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsQuietly) {
  GameObject* box = Make();
  auto* graphic = box->AddComponent<FakeGraphic>();
  int calls = 0;
  MotionTweens::MoveLocalX(box->transform(), 10, 1.0f).OnComplete([&] { ++calls; });
  // A value tween whose callback touches the component, which is named as its target.
  ValueTweens::Value<float>(graphic, 0, 1, 1.0f, [graphic, &calls](float v) {
    graphic->alpha = v;
    ++calls;
  });
  Frames(2);
  // Both callbacks share this counter, so one comparison covers the move's completion and the
  // value's updates.
  int callsBefore = calls;
  Destroy(box);
  Frames(40);  // sanitizers catch any touch of the freed object
  EXPECT_EQ(calls, callsBefore);
  EXPECT_EQ(MotionTweens::runningCount(), 0);
  EXPECT_EQ(ValueTweens::runningCount(), 0);
}

TEST_F(TweenTest, KillTweensOnDestroyEndsThemWithTheObjectCompletingWhenAsked) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    GameObject* box = Make();
    box->AddComponent<KillTweensOnDestroy>()->complete = complete;
    // The value -1 stands for a completion that did not run, since the move itself covers 0 to 10.
    float xAtEnd = -1;
    MotionTweens::MoveLocalX(box->transform(), 10, 1.0f).OnComplete([&] {
      xAtEnd = box->transform().localPosition().x;
    });
    bool called = false;
    // A delayed call is tied to no object until it is given a target. SetTarget is what lets the
    // destroyed box take this call along, 5 s before it is due.
    ValueTweens::DelayedCall(5, [&] { called = true; }).SetTarget(box);
    Frames(4);
    Destroy(box);  // outside a frame: at once
    // Completion runs while the box can still be read, so the callback sees the final 10.
    EXPECT_EQ(xAtEnd, complete ? 10.0f : -1.0f);
    EXPECT_EQ(called, complete);
  }
}

TEST_F(TweenTest, KillByGameObjectFindsTweensOnItsComponentsButNotTheReverse) {
  GameObject* box = Make();
  auto* graphic = box->AddComponent<FakeGraphic>();
  graphic->alpha = 0;
  MotionTweens::Fade(*graphic, 1, 1.0f);
  MotionTweens::Scale(box->transform(), 2.0f, 1.0f);
  Frames(10);
  EXPECT_NEAR(graphic->alpha, 0.5f, 1e-3f);
  EXPECT_TRUE(MotionTweens::IsTweening(box));
  // The fade counts for both: its target is the graphic, and asking for the object also looks at
  // its components.
  EXPECT_TRUE(MotionTweens::IsTweening(graphic));
  // The scale tween is on the object, not on the component.
  EXPECT_EQ(MotionTweens::Kill(graphic), 1);
  EXPECT_TRUE(MotionTweens::IsTweening(box));
  // The fade is already gone, so the scale tween is the one left to count.
  EXPECT_EQ(MotionTweens::Kill(box), 1);
  EXPECT_FALSE(MotionTweens::IsTweening(box));
}

TEST_F(TweenTest, EachEngineKillsAndFindsOnlyItsOwnTweens) {
  GameObject* box = Make();
  MotionTweens::MoveLocalX(box->transform(), 10, 1.0f);
  ValueTweens::Scale(box->transform(), 3.0f, 1.0f);
  // Both engines have a tween on this box, and a count of 1 shows that the motion engine's move
  // was not included.
  EXPECT_EQ(ValueTweens::Kill(box), 1);
  EXPECT_TRUE(MotionTweens::IsTweening(box));
  EXPECT_FALSE(ValueTweens::IsTweening(box));
  Frames(21);
  EXPECT_EQ(box->transform().localPosition().x, 10.0f);
  // The scale tween was killed before its first frame, so the scale is still its initial 1.
  EXPECT_EQ(box->transform().localScale().x, 1.0f);
}

TEST_F(TweenTest, TheEnginesHaveTheirOwnDefaultEases) {
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  MotionTweens::MoveLocalX(a->transform(), 10, 1.0f);
  ValueTweens::MoveLocalX(b->transform(), 10, 1.0f);
  Frames(10);
  EXPECT_NEAR(a->transform().localPosition().x, 5.0f, 1e-3f);  // linear
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, which puts a move to 10 at 7.5.
  EXPECT_NEAR(b->transform().localPosition().x, 7.5f, 1e-3f);  // out-quad
}

TEST_F(TweenTest, AuthoredCurveAsEaseCanBringTheValueBack) {
  GameObject* box = Make();
  // The curve climbs to 1 at half time and falls back to 0 at the end. The tween follows it, so y
  // peaks at the target of 3 and finishes at 0, even though the tween has completed.
  AnimationCurve hop({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  MotionTweens::MoveLocalY(box->transform(), 3, 1.0f).SetEase(hop);
  Frames(10);
  EXPECT_NEAR(box->transform().localPosition().y, 3.0f, 1e-3f);
  Frames(11);
  EXPECT_NEAR(box->transform().localPosition().y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
  GameObject* box = Make();
  MotionTweens::MoveX(box->transform(), 4, 1.0f);
  // This move ends at 0.5 s while the x move goes on for as long again. If the x move wrote whole
  // positions, it could undo the y value.
  MotionTweens::MoveY(box->transform(), -2, 0.5f);
  Frames(21);
  EXPECT_EQ(box->transform().position(), Vector3(4, -2, 0));
}

TEST_F(TweenTest, RotationsTurnBeyond360AndTheShortWayWhenAsked) {
  GameObject* spin = Make("Spin");
  GameObject* turns = Make("Turns");
  GameObject* near = Make("Near");
  // From 350 to 10 the short way is 20 degrees forward through 0. Halfway it stands at 0, where
  // the long way round would be at 180.
  near->transform().SetLocalEulerAngles({0, 0, 350});
  MotionTweens::RotateBy(spin->transform(), {0, 0, 1080}, 1.0f);
  MotionTweens::RotateLocal(turns->transform(), {0, 0, 720}, 1.0f, RotateMode::Beyond360);
  MotionTweens::RotateLocal(near->transform(), {0, 0, 10}, 1.0f);
  float travelled = 0;
  float last = 0;
  for (int i = 0; i < 21; ++i) {
    Frames(1);
    float z = spin->transform().localEulerAngles().z;
    // Euler angles wrap at 360, so the full turn is summed from frame to frame. 1080 degrees over
    // 20 frames is 54 a frame, well below the 180 at which DeltaAngle would take the other
    // direction.
    travelled += Mathf::DeltaAngle(last, z);
    last = z;
    if (i == 4) {  // a quarter in
      EXPECT_NEAR(z, 270.0f, 0.05f);
      EXPECT_NEAR(turns->transform().localEulerAngles().z, 180.0f, 0.05f);
    }
    // The index starts at 0, so this is the tenth frame, 0.5 s in.
    if (i == 9) {
      EXPECT_NEAR(Mathf::DeltaAngle(near->transform().localEulerAngles().z, 0), 0.0f, 0.05f);
    }
  }
  EXPECT_NEAR(travelled, 1080.0f, 0.1f);
  EXPECT_NEAR(Mathf::DeltaAngle(spin->transform().localEulerAngles().z, 0), 0.0f, 0.01f);
  EXPECT_NEAR(Mathf::DeltaAngle(near->transform().localEulerAngles().z, 10), 0.0f, 0.01f);
}

TEST_F(TweenTest, ValuesOfEveryKindReachTheirEnds) {
  GameObject* owner = Make();
  std::vector<int> ints;
  Color colour;
  Vector2 v2;
  float f = 0;
  // The integers are collected on each update. They must not step backwards on the way and must
  // finish on 3 itself, not on a rounded-down 2.
  ValueTweens::Value<int>(owner, 0, 3, 1.0f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
  ValueTweens::Value<Color>(owner, Color::black(), Color::white(), 1.0f, [&](Color c) {
    colour = c;
  }).SetEase(Ease::Linear);
  // A To tween gets its start through the first function and writes through the second. Both hold
  // references to locals, which must outlive the tween.
  ValueTweens::To<Vector2>(
      owner, [&] { return v2; }, [&](Vector2 v) { v2 = v; }, {2, 4}, 1.0f);
  ValueTweens::To<float>(
      owner, [&] { return f; }, [&](float v) { f = v; }, -1.0f, 0.5f);
  Frames(10);
  EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
  Frames(11);
  EXPECT_EQ(ints.back(), 3);
  EXPECT_TRUE(std::is_sorted(ints.begin(), ints.end()));
  EXPECT_EQ(colour, Color::white());
  EXPECT_EQ(v2, Vector2(2, 4));
  EXPECT_EQ(f, -1.0f);
}

TEST_F(TweenTest, DelayedCallsFireOnceInScaledOrRealTime) {
  int scaled = 0;
  int real = 0;
  int killed = 0;
  ValueTweens::DelayedCall(0.5f, [&] { ++scaled; });
  // The last argument selects real time, so this call fires during the 1 s in which the game is
  // frozen.
  ValueTweens::DelayedCall(
      0.5f, [&] { ++real; }, true);
  TweenHandle dropped = ValueTweens::DelayedCall(0.2f, [&] { ++killed; });
  // A kill without completion must drop the call altogether. It is made before any frame has run.
  dropped.Kill();
  Time::SetTimeScale(0);
  Frames(20);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // The frozen second did not count, so 0.45 s have passed for the scaled call, just short of its
  // 0.5 s. The two frames after that take it to 0.55 s.
  Frames(9);
  EXPECT_EQ(scaled, 0);
  Frames(2);
  EXPECT_EQ(scaled, 1);
  Frames(20);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(killed, 0);
}

TEST_F(TweenTest, CharacterOffsetsMoveOneCharacterAfterItsDelay) {
  GameObject* label = Make("Label");
  auto* text = label->AddComponent<FakeText>();
  text->SetText("ab c");
  bool done = false;
  ValueTweens::CharacterOffset(*text, 1, {0, 5, 0}, 0.5f).SetDelay(0.25f).OnComplete([&] { done = true; });
  // The text has four characters, so index 9 does not exist. This tween must still come to an end,
  // as the last check finds nothing running on the label.
  ValueTweens::CharacterOffset(*text, 9, {0, 5, 0}, 0.5f);  // past the text: left alone
  // These five frames use up just the 0.25 s delay, so the character has not moved yet.
  Frames(5);
  EXPECT_EQ(text->offsets[1], Vector3::zero());
  Frames(11);
  EXPECT_TRUE(done);
  EXPECT_EQ(text->offsets[1], Vector3(0, 5, 0));
  EXPECT_EQ(text->offsets[0], Vector3::zero());
  EXPECT_FALSE(ValueTweens::IsTweening(label));
}

TEST_F(TweenTest, HandlesOfEndedTweensDoNothing) {
  GameObject* box = Make();
  TweenHandle h = MotionTweens::MoveLocalX(box->transform(), 1, 0.1f);
  Frames(3);
  EXPECT_FALSE(h.active());
  // The tween ended after 0.1 s, so its handle is stale. The setters must still be chainable, and
  // neither Complete nor Kill may run the new callback, which would fail the test.
  h.SetLoops(5).SetDelay(1).OnComplete([] { FAIL(); }).Complete();
  h.Kill(true);
  // A handle that was never given a tween takes the same calls and tests as false.
  TweenHandle none;
  none.SetEase(Ease::InBack).Kill();
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace engine
