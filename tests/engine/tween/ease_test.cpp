#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/animation_curve.h"

namespace engine {
namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  bool inOutIsHalves = true;  // back and elastic tune their in-out curves apart
};

const Family kFamilies[] = {
    {"sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndApproachesItsEndsSmoothly) {
  for (const auto& f : kFamilies)
    for (Ease e : {f.in, f.out, f.inOut}) {
      SCOPED_TRACE(f.name);
      EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
      EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
      // Pinning the ends must not hide a jump: just inside them the curve is already close
      // (circ leaves or meets its ends steeply, hence the margin).
      EXPECT_NEAR(EaseValue(e, 1e-4f), 0.0f, 0.02f);
      EXPECT_NEAR(EaseValue(e, 1.0f - 1e-4f), 1.0f, 0.02f);
      // Progress outside [0, 1] is clamped.
      EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
      EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
  EXPECT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
}

TEST(Ease, InIsOutMirroredAndInOutIsHalfwayAtTheMiddle) {
  for (const auto& f : kFamilies) {
    SCOPED_TRACE(f.name);
    for (float t : {0.1f, 0.25f, 0.4f, 0.7f, 0.9f}) {
      EXPECT_NEAR(EaseValue(f.in, t), 1.0f - EaseValue(f.out, 1.0f - t), 1e-4f);
      if (!f.inOutIsHalves) continue;
      // In-out is the in ease on the first half, the out ease on the second, both halved.
      float half = t / 2.0f;
      EXPECT_NEAR(EaseValue(f.inOut, half), EaseValue(f.in, t) / 2.0f, 2e-3f) << t;
      EXPECT_NEAR(EaseValue(f.inOut, 0.5f + half), 0.5f + EaseValue(f.out, t) / 2.0f, 2e-3f) << t;
    }
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-4f);
  }
}

TEST(Ease, KnownShapes) {
  EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InCubic, 0.5f), 0.125f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-6f);
  // Back pulls back before it goes, and overshoots on the way out.
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
  // Bounce touches the end at its first landing and never passes it.
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
  for (float t = 0; t <= 1.0f; t += 0.01f) EXPECT_LE(EaseValue(Ease::OutBounce, t), 1.0f + 1e-6f);
}

TEST(AnimationCurve, EvaluatesHermiteSegmentsClampedToItsKeys) {
  AnimationCurve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-5f);
  EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(line.Evaluate(3.0f), 4.0f);

  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);  // flat start

  // Keys in any order; a hill that comes back down.
  AnimationCurve hill({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});
  EXPECT_EQ(hill.keys().front().time, 0.0f);
  EXPECT_NEAR(hill.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(hill.Evaluate(0.25f), 0.5f, 1e-5f);
  EXPECT_NEAR(hill.Evaluate(1.0f), 0.0f, 1e-5f);

  // An infinite tangent holds the left value: a step.
  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({{0, 1, 0, inf}, {1, 3, 0, 0}});
  EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 3.0f);

  step.AddKey({0.5f, 2, 0, 0});
  ASSERT_EQ(step.length(), 3);
  EXPECT_EQ(step.keys()[1].value, 2.0f);
}

}  // namespace
}  // namespace engine
