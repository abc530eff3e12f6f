/*
 * Checks rotation, scalar helpers and matrix inversion against known answers. Results that pass
 * through trigonometry or matrix products are compared with a tolerance, since float rounding
 * keeps them from being exact.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Quaternion, EulerRoundTripsAndReadsZIn0To360) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back within one turn: -30 reads as 330, and 390 as 30.
  const Case cases[] = {
      {{0, 0, 30}, {0, 0, 30}},     {{0, 0, -30}, {0, 0, 330}},   {{0, 0, 390}, {0, 0, 30}},
      {{10, 20, 30}, {10, 20, 30}}, {{0, 180, 45}, {0, 180, 45}}, {{-20, 0, 0}, {340, 0, 0}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_NEAR(e.x, c.out.x, 1e-3f);
    EXPECT_NEAR(e.y, c.out.y, 1e-3f);
    EXPECT_NEAR(e.z, c.out.z, 1e-3f);
  }
}

TEST(Quaternion, ZRotationTurnsXTowardsY) {
  Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
  EXPECT_NEAR(v.x, 0, 1e-5f);
  EXPECT_NEAR(v.y, 1, 1e-5f);
}

TEST(Mathf, AnglesAndDamping) {
  // The signed shortest way round: from 350 to 10 is 20 forward across zero, not 340 back.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  float v = 0, x = 0;
  // `v` carries the velocity from call to call. 200 steps of 0.02 s make 4 s, ample for a
  // smoothing time of 0.3.
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 0.02f);
  EXPECT_NEAR(x, 10, 1e-3f);
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // half to even
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

TEST(Matrix4x4, InverseUndoesTrs) {
  // The negative x scale mirrors and the scale is uneven, so transposing the rotation would not be
  // enough to invert this matrix.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {-2, 1, 0.5f});
  Vector3 p{4, -5, 6};
  Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
}

}  // namespace
}  // namespace engine
