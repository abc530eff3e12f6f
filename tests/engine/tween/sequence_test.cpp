// Sequences: placement on the timeline, callbacks, loops, nesting, and their own time scale.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace engine {
namespace {

class SequenceTest : public testing::TweenFixture {
 protected:
  // Calls A at 0, a 0.5 s move ending with B, C after it, D inserted at 0.25, E after a
  // 0.2 s interval; the sequence's own completion writes "!".
  SequenceHandle Lettered(GameObject* box) {
    auto note = [this](const char* s) { return [this, s] { log += s; }; };
    return MotionTweens::Sequence()
        .AppendCallback(note("A"))
        .Append(MotionTweens::MoveLocalX(box->transform(), 10, 0.5f).OnComplete(note("B")))
        .AppendCallback(note("C"))
        .AppendInterval(0.2f)
        .InsertCallback(0.25f, note("D"))
        .AppendCallback(note("E"))
        .OnComplete(note("!"));
  }
  std::string log;
};

TEST_F(SequenceTest, CallbacksFireInTimelineOrderOnceWhetherPlayedOrCompletedAtOnce) {
  for (bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce);
    log.clear();
    GameObject* box = GameObject::Create("Box");
    SequenceHandle s = Lettered(box);
    if (atOnce) {
      s.Complete();
    } else {
      Frames(4);
      EXPECT_EQ(log, "A");
      Frames(2);
      EXPECT_EQ(log, "AD");
      Frames(20);
    }
    EXPECT_EQ(log, "ADBCE!");
    EXPECT_EQ(box->transform().localPosition().x, 10.0f);
    Frames(20);
    EXPECT_EQ(log, "ADBCE!");
    Destroy(box);
  }
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoCallsOnlyOnTheWayOut) {
  struct Case {
    LoopType type;
    const char* log;
    float end;
  };
  for (const Case& c : {Case{LoopType::Restart, "ADBCEADBCE!", 10}, Case{LoopType::Yoyo, "ADBCE!", 0}}) {
    log.clear();
    GameObject* box = GameObject::Create("Box");
    Lettered(box).SetLoops(2, c.type);
    Frames(18);  // 0.9 s: 0.2 s into the second loop
    float x = box->transform().localPosition().x;
    // Restart rewinds the move to its start; yoyo is on its way back through the interval.
    EXPECT_NEAR(x, c.type == LoopType::Restart ? 4.0f : 10.0f, 1e-3f);
    Frames(20);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(box->transform().localPosition().x, c.end);
    Destroy(box);
  }
}

TEST_F(SequenceTest, ASequenceInsideALoopingOneReplaysAndRewindsWithIt) {
  struct Case {
    LoopType type;
    const char* log;
    float end;
  };
  for (const Case& c : {Case{LoopType::Restart, "XYZXYZ", 4}, Case{LoopType::Yoyo, "XYZ", 0}}) {
    log.clear();
    GameObject* box = GameObject::Create("Box");
    SequenceHandle inner = MotionTweens::Sequence()
                               .AppendCallback([this] { log += "X"; })
                               .Append(MotionTweens::MoveLocalX(box->transform(), 4, 0.25f))
                               .AppendCallback([this] { log += "Y"; });
    MotionTweens::Sequence()
        .AppendInterval(0.25f)
        .Append(inner)
        .AppendCallback([this] { log += "Z"; })
        .SetLoops(2, c.type);
    Frames(13);  // 0.65 s: a restart is back in the interval, a yoyo on its way back
    EXPECT_NEAR(box->transform().localPosition().x, c.type == LoopType::Restart ? 0.0f : 1.6f, 1e-3f);
    Frames(17);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(box->transform().localPosition().x, c.end);
    Destroy(box);
  }
}

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftAndJoinsRunTogether) {
  GameObject* box = GameObject::Create("Box");
  box->transform().SetLocalPosition({1, 1, 0});
  MotionTweens::Sequence()
      .Append(MotionTweens::MoveLocal(box->transform(), {-2, 2, 0}, 0.5f))
      .Join(MotionTweens::Scale(box->transform(), 2.0f, 0.5f))
      .Append(MotionTweens::MoveLocal(box->transform(), {-3, 3, 0}, 1.0f))
      .Insert(0.25f, MotionTweens::RotateBy(box->transform(), {0, 0, 90}, 0.5f));
  Frames(10);
  EXPECT_EQ(box->transform().localPosition(), Vector3(-2, 2, 0));
  EXPECT_EQ(box->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_NEAR(box->transform().localEulerAngles().z, 45.0f, 0.05f);
  Frames(10);  // halfway along the second move, which began at the first one's end
  EXPECT_EQ(box->transform().localPosition(), Vector3(-2.5f, 2.5f, 0));
  Frames(11);
  EXPECT_EQ(box->transform().localPosition(), Vector3(-3, 3, 0));
  EXPECT_NEAR(box->transform().localEulerAngles().z, 90.0f, 0.05f);
}

TEST_F(SequenceTest, KillByTargetEndsOnlyThatTargetsTweenInside) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  SequenceHandle s = MotionTweens::Sequence()
                         .Append(MotionTweens::MoveLocalX(a->transform(), 10, 1.0f))
                         .Join(MotionTweens::MoveLocalX(b->transform(), 10, 1.0f));
  Frames(5);
  EXPECT_TRUE(MotionTweens::IsTweening(a));
  EXPECT_EQ(MotionTweens::Kill(a, true), 1);
  EXPECT_EQ(a->transform().localPosition().x, 10.0f);
  EXPECT_FALSE(MotionTweens::IsTweening(a));
  EXPECT_TRUE(MotionTweens::IsTweening(b));
  a->transform().SetLocalPosition({0, 0, 0});
  Frames(20);
  EXPECT_EQ(a->transform().localPosition().x, 0.0f);  // not shown again
  EXPECT_EQ(b->transform().localPosition().x, 10.0f);
  EXPECT_FALSE(s.active());
}

TEST_F(SequenceTest, ASequencesOwnTimeScaleCanBeTweenedToPlayThroughAFrozenGame) {
  GameObject* hint = GameObject::Create("Hint");
  bool pulsed = false;
  SequenceHandle s = ValueTweens::Sequence()
                         .Append(ValueTweens::PunchScale(hint->transform(), {0.35f, 0.35f, 0}, 0.5f, 2, 0))
                         .OnComplete([&] { pulsed = true; });
  Time::SetTimeScale(0.001f);
  ValueTweens::To<float>(
      nullptr, [s] { return s.timeScale(); }, [s](float v) { s.SetTimeScale(v); }, 1000.0f, 0.05f)
      .SetEase(Ease::Linear)
      .SetRealTime();
  Frames(1);
  EXPECT_NEAR(s.timeScale(), 1000.0f, 1e-2f);
  Frames(9);  // 0.45 s of the pulse
  EXPECT_FALSE(pulsed);
  Frames(2);
  EXPECT_TRUE(pulsed);
  EXPECT_EQ(hint->transform().localScale(), Vector3::one());
}

TEST_F(SequenceTest, RefusesWhatWouldBreakIt) {
  GameObject* box = GameObject::Create("Box");
  TweenHandle foreign = ValueTweens::MoveLocalX(box->transform(), 5, 0.5f);
  TweenHandle started = MotionTweens::MoveLocalY(box->transform(), 5, 0.5f);
  SequenceHandle inner = MotionTweens::Sequence().AppendInterval(0.1f);
  SequenceHandle outer = MotionTweens::Sequence().Append(inner);
  inner.Append(outer);  // a sequence inside itself
  Frames(1);
  // The other engine's tween, a started one, one already in a sequence: each is refused and
  // keeps running where it was.
  MotionTweens::Sequence().Append(foreign).Append(started).Append(inner);
  // A sequence that has started cannot change.
  outer.AppendInterval(5);
  EXPECT_TRUE(foreign.active());
  EXPECT_TRUE(ValueTweens::IsTweening(box));
  Frames(10);
  EXPECT_EQ(box->transform().localPosition(), Vector3(5, 5, 0));
  EXPECT_FALSE(outer.active());
}

}  // namespace
}  // namespace engine
