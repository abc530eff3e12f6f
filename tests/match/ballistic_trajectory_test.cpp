// The trajectory solver: solved throws fly through their targets in the physics world, every
// case without an answer is the zero vector, and the rest of the library solves what it says.
#include "src/match/ballistic_trajectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using Brendor::Physics::BallisticTrajectory;

constexpr float kStep = 0.02f;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const Vector3 kGravity{0, -9.81f, 0};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Where a projectile launched from p at v is after t seconds under gravity g.
Vector3 Fly(Vector3 p, Vector3 v, Vector3 g, float t) { return p + v * t + g * (0.5f * t * t); }

// Distance from a point to the segment a-b.
float ToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float t = ab.sqrMagnitude() > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.sqrMagnitude()) : 0;
  return Vector2::Distance(p, a + ab * t);
}

struct Shot {
  Vector2 start, target;
  float angle;
};
void PrintTo(const Shot& s, std::ostream* os) {
  *os << "(" << s.start.x << ", " << s.start.y << ") to (" << s.target.x << ", " << s.target.y << ") at " << s.angle;
}

class SolvedThrowTest : public RuntimeTest, public ::testing::WithParamInterface<Shot> {};

// The fixed step lowers a path by 0.5 * g * dt * t against the exact parabola (about 0.1 per
// second of flight), so the throws here, all under two seconds, miss by less than 0.25.
TEST_P(SolvedThrowTest, ABallLaunchedAtTheSolvedVelocityPassesThroughTheTarget) {
  const Shot& shot = GetParam();
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  Vector2 g = world.gravity();
  Vector3 v = BallisticTrajectory::HitTargetByAngle(shot.start, shot.target, {g.x, g.y, 0}, shot.angle);
  ASSERT_GT(v.magnitude(), 0.0f);
  EXPECT_NEAR(std::atan2(v.y, std::fabs(v.x)) * Mathf::Rad2Deg, shot.angle, 0.01f);
  EXPECT_NEAR(v.z, 0, 1e-6f);

  GameObject* ball = GameObject::Create("Ball");
  ball->SetLayer(10);
  ball->transform().SetPosition(shot.start);
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->SetVelocity(v);
  std::vector<Vector2> path{shot.start};
  float flight = std::fabs(shot.target.x - shot.start.x) / std::fabs(v.x);
  ASSERT_LT(flight, 2.0f);
  for (int i = 0; i < static_cast<int>(flight / kStep) + 10; ++i) {
    Step(1, kStep);
    path.push_back(ball->transform().position());
  }
  float miss = kInf;
  for (size_t i = 1; i < path.size(); ++i) miss = std::min(miss, ToSegment(shot.target, path[i - 1], path[i]));
  EXPECT_LT(miss, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(StartsTargetsAndAngles, SolvedThrowTest,
                         ::testing::Values(Shot{{0, 0}, {10, 0}, 45}, Shot{{-4, 1}, {12, 3.1f}, 50},
                                           Shot{{2, 2}, {12, 3.1f}, 60}, Shot{{4, -1}, {12, 3.1f}, 70},
                                           Shot{{10.8f, 1.5f}, {12, 3.1f}, 65}, Shot{{-2, 1}, {-12, 3.1f}, 55},
                                           Shot{{0, 4}, {-6, -2}, 30}, Shot{{0, 5}, {4, 0}, -20}));

struct NoSolution {
  const char* what;
  Vector3 start, target, gravity;
  float angle;
};

void PrintTo(const NoSolution& c, std::ostream* os) { *os << c.what; }

class NoSolutionTest : public ::testing::TestWithParam<NoSolution> {};

TEST_P(NoSolutionTest, IsTheZeroVector) {
  const NoSolution& c = GetParam();
  Vector3 v = BallisticTrajectory::HitTargetByAngle(c.start, c.target, c.gravity, c.angle);
  EXPECT_TRUE(Finite(v)) << c.what;
  EXPECT_EQ(v, Vector3::zero()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoSolutionTest,
    ::testing::Values(NoSolution{"start equal to target", {3, 2, 0}, {3, 2, 0}, kGravity, 60},
                      NoSolution{"straight above", {0, 0, 0}, {0, 5, 0}, kGravity, 60},
                      NoSolution{"straight below", {0, 5, 0}, {0, 0, 0}, kGravity, 60},
                      NoSolution{"above the launch line", {0, 0, 0}, {2, 5, 0}, kGravity, 50},
                      NoSolution{"on the launch line", {0, 0, 0}, {10, 10, 0}, kGravity, 45},
                      NoSolution{"straight up", {0, 0, 0}, {10, 0, 0}, kGravity, 90},
                      NoSolution{"straight down", {0, 0, 0}, {10, 0, 0}, kGravity, -90},
                      NoSolution{"no gravity", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 45},
                      NoSolution{"a target at infinity", {0, 0, 0}, {kInf, 0, 0}, kGravity, 45},
                      NoSolution{"a start that is not a number", {kNaN, 0, 0}, {10, 0, 0}, kGravity, 45},
                      NoSolution{"an angle that is not a number", {0, 0, 0}, {10, 0, 0}, kGravity, kNaN}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(BallisticTrajectoryTest, FortyFiveDegreesToTenUnitsAtTheSameHeight) {
  Vector3 v = BallisticTrajectory::HitTargetByAngle({0, 0, 0}, {10, 0, 0}, kGravity, 45);
  EXPECT_NEAR(v.magnitude(), std::sqrt(9.81f * 10), 1e-3f);
  EXPECT_NEAR(v.x, v.y, 1e-4f);
}

// Gravity is whatever the caller passes: the solution lies in the plane of gravity and the
// offset, and reaches the target exactly on the parabola.
TEST(BallisticTrajectoryTest, SolvesForAnyGravityDirection) {
  Vector3 g{0, 0, -9.81f};
  Vector3 start{1, 2, 0}, target{5, -1, 3};
  Vector3 v = BallisticTrajectory::HitTargetByAngle(start, target, g, 40);
  ASSERT_GT(v.magnitude(), 0.0f);
  Vector3 h = BallisticTrajectory::GetHorizontalVector(target - start, g);
  EXPECT_EQ(h, Vector3(4, -3, 0));
  EXPECT_EQ(BallisticTrajectory::GetVerticalVector(target - start, g), Vector3(0, 0, 3));
  float t = h.magnitude() / BallisticTrajectory::GetHorizontalVector(v, g).magnitude();
  EXPECT_LT(Vector3::Distance(Fly(start, v, g, t), target), 1e-3f);
}

TEST(BallisticTrajectoryTest, HitTargetAtTimeAndBySpeedReachTheTarget) {
  Vector3 start{0, 1, 0}, target{8, 3, 0};
  Vector3 v = BallisticTrajectory::HitTargetAtTime(start, target, kGravity, 1.2f);
  EXPECT_LT(Vector3::Distance(Fly(start, v, kGravity, 1.2f), target), 1e-3f);
  EXPECT_EQ(BallisticTrajectory::HitTargetAtTime(start, target, kGravity, 0), Vector3::zero());

  auto arcs = BallisticTrajectory::HitTargetBySpeed(start, target, kGravity, 12);
  EXPECT_LT(std::atan2(arcs[0].y, arcs[0].x), std::atan2(arcs[1].y, arcs[1].x));  // low arc first
  for (Vector3 arc : arcs) {
    EXPECT_NEAR(arc.magnitude(), 12, 1e-3f);
    float t = (target.x - start.x) / arc.x;
    EXPECT_LT(Vector3::Distance(Fly(start, arc, kGravity, t), target), 1e-2f);
  }
  auto slow = BallisticTrajectory::HitTargetBySpeed(start, target, kGravity, 3);  // cannot reach: 45 degrees
  EXPECT_NEAR(slow[0].x, slow[0].y, 1e-4f);
  for (Vector3 arc : BallisticTrajectory::HitTargetBySpeed(start, start, kGravity, 0)) EXPECT_TRUE(Finite(arc));
}

TEST(BallisticTrajectoryTest, RootSolversFindEveryRealRoot) {
  double s[4];
  EXPECT_EQ(BallisticTrajectory::SolveQuadric(1, -3, 2, s[0], s[1]), 2);  // (x-1)(x-2)
  EXPECT_DOUBLE_EQ(std::max(s[0], s[1]), 2);
  EXPECT_EQ(BallisticTrajectory::SolveQuadric(1, 0, 1, s[0], s[1]), 0);
  EXPECT_TRUE(std::isnan(s[0]));
  EXPECT_EQ(BallisticTrajectory::SolveQuadric(0, 2, -4, s[0], s[1]), 1);  // no square term: 2x = 4
  EXPECT_DOUBLE_EQ(s[0], 2);

  EXPECT_EQ(BallisticTrajectory::SolveCubic(1, -6, 11, -6, s[0], s[1], s[2]), 3);  // 1, 2, 3
  std::sort(s, s + 3);
  EXPECT_NEAR(s[0], 1, 1e-9);
  EXPECT_NEAR(s[2], 3, 1e-9);
  // One real root reached through the cube root of a negative number.
  ASSERT_EQ(BallisticTrajectory::SolveCubic(1, 0, -3, 3, s[0], s[1], s[2]), 1);
  EXPECT_NEAR(s[0] * s[0] * s[0] - 3 * s[0] + 3, 0, 1e-9);
  ASSERT_EQ(BallisticTrajectory::SolveCubic(1, -3, 3, -1, s[0], s[1], s[2]), 1);  // (x-1)^3
  EXPECT_NEAR(s[0], 1, 1e-9);

  ASSERT_EQ(BallisticTrajectory::SolveQuartic(1, -10, 35, -50, 24, s[0], s[1], s[2], s[3]), 4);  // 1..4
  std::sort(s, s + 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], i + 1, 1e-6);
  // x (x+3)(x-1)(x-2): a root at the mean of the roots leaves the depressed quartic without
  // its constant term, and that root counts too.
  ASSERT_EQ(BallisticTrajectory::SolveQuartic(1, 0, -7, 6, 0, s[0], s[1], s[2], s[3]), 4);
  std::sort(s, s + 4);
  const double expected[4] = {-3, 0, 1, 2};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(s[i], expected[i], 1e-6);
  EXPECT_EQ(BallisticTrajectory::SolveQuartic(1, 0, 0, 0, 1, s[0], s[1], s[2], s[3]), 0);
}

TEST(BallisticTrajectoryTest, ArcsAtAGivenSpeedLandOnTheTarget) {
  Vector3 pos{0, 1, 0}, target{6, 2, 4};
  Vector3 s0, s1;
  ASSERT_EQ(BallisticTrajectory::solve_ballistic_arc(pos, 11, target, 9.81f, s0, s1), 2);
  for (Vector3 v : {s0, s1}) {
    EXPECT_NEAR(v.magnitude(), 11, 1e-3f);
    float t = (target.x - pos.x) / v.x;
    EXPECT_LT(Vector3::Distance(Fly(pos, v, kGravity, t), target), 1e-2f);
  }
  EXPECT_LT(s0.y, s1.y);
  EXPECT_EQ(BallisticTrajectory::solve_ballistic_arc(pos, 2, target, 9.81f, s0, s1), 0);
  EXPECT_EQ(s0, Vector3::zero());
  EXPECT_NEAR(BallisticTrajectory::ballistic_range(10, 9.81f, 0), 100 / 9.81f, 1e-3f);
}

// The target rises while it moves and starts above the launch: the sign of every term counts.
TEST(BallisticTrajectoryTest, ArcsMeetAMovingTarget) {
  Vector3 pos{0, 0, 0}, target{10, 3, -2}, velocity{-1, 1.5f, 0.5f};
  Vector3 s[2];
  int n = BallisticTrajectory::solve_ballistic_arc(pos, 16, target, velocity, 9.81f, s[0], s[1]);
  ASSERT_GE(n, 1);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(s[i].magnitude(), 16, 1e-2f);
    float t = (target.x - pos.x) / (s[i].x - velocity.x);
    ASSERT_GT(t, 0);
    EXPECT_LT(Vector3::Distance(Fly(pos, s[i], kGravity, t), target + velocity * t), 1e-2f);
  }
  EXPECT_EQ(BallisticTrajectory::solve_ballistic_arc(pos, 1, target, velocity, 9.81f, s[0], s[1]), 0);
}

TEST(BallisticTrajectoryTest, LateralArcsReachTheAskedHeightAtHalfTimeAndLandOnTheTarget) {
  Vector3 pos{0, 1, 0}, target{8, 2, 0};
  Vector3 v;
  float g;
  ASSERT_TRUE(BallisticTrajectory::solve_ballistic_arc_lateral(pos, 4, target, 5, v, g));
  float T = 8.0f / 4;
  EXPECT_NEAR(v.x, 4, 1e-5f);
  EXPECT_LT(Vector3::Distance(Fly(pos, v, {0, -g, 0}, T), target), 1e-3f);
  EXPECT_NEAR(Fly(pos, v, {0, -g, 0}, T / 2).y, 5, 1e-3f);  // at half time: the apex when the ends are level

  Vector3 moving{6, 0, 3}, mv{1, 0, -0.5f}, impact;
  ASSERT_TRUE(BallisticTrajectory::solve_ballistic_arc_lateral(pos, 5, moving, mv, 2, v, g, impact));
  float t = Vector3::Distance({impact.x, 0, impact.z}, {pos.x, 0, pos.z}) / 5;
  EXPECT_EQ(impact, moving + mv * t);
  EXPECT_LT(Vector3::Distance(Fly(pos, v, {0, -g, 0}, t), impact), 1e-3f);

  // Nothing to cover, or no speed to cover it with: no shot, and nothing non-finite.
  EXPECT_FALSE(BallisticTrajectory::solve_ballistic_arc_lateral(pos, 4, pos, 5, v, g));
  EXPECT_FALSE(BallisticTrajectory::solve_ballistic_arc_lateral(pos, 0, target, 5, v, g));
  EXPECT_EQ(v, Vector3::zero());
  EXPECT_TRUE(std::isnan(g));
  // A target moving away exactly at the lateral speed is never reached.
  EXPECT_FALSE(BallisticTrajectory::solve_ballistic_arc_lateral(pos, 5, moving, {5, 0, 0}, 2, v, g, impact));
  EXPECT_TRUE(Finite(v));
}

}  // namespace
}  // namespace slamvik::testing
