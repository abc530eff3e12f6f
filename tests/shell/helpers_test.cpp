/*
 * Checks the small helpers used around the game: remapping and rounding numbers, cutting decimals,
 * wrapping angles, finding components, delayed calls, stamped log lines and thrown bodies. The
 * arithmetic ones are pure functions and use plain TEST with tables of values. Those that need
 * game objects, game time or the clock use the runtime fixture, where time moves only as far as a
 * test steps it. Many cases sit right on a boundary, so a change in a comparison or a rounding
 * mode shows up here first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody.h"
#include "src/shell/brendor_log.h"
#include "src/shell/decimal_extensions.h"
#include "src/shell/maths.h"
#include "src/shell/rigidbody_extensions.h"
#include "src/shell/system_utilities.h"
#include "src/shell/transform_extensions.h"
#include "src/shell/utilities_qx.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

TEST(Maths, NormalizeRemapsWithoutClamping) {
  // The arguments are the source range, the target range and then the value. The result is (value
  // - from) / (to - from) stretched over the target, so 15 in 0 to 10 gives 1.5, and a reversed
  // source range works too.
  EXPECT_FLOAT_EQ(Maths::Normalize(0.0f, 10.0f, 0.0f, 1.0f, 15.0f), 1.5f);
  EXPECT_FLOAT_EQ(Maths::Normalize(10.0f, 0.0f, 0.0f, 1.0f, 5.0f), 0.5f);
  EXPECT_FLOAT_EQ(Maths::Normalize(2.0f, 4.0f, 10.0f, 20.0f, 2.0f), 10.0f);
  EXPECT_DOUBLE_EQ(Maths::Normalize(0.0, 10.0, 0.0, 1.0, -5.0), -0.5);
  // Whole-number arguments must not divide as integers, which would give 0 here.
  EXPECT_FLOAT_EQ(Maths::Normalize(0, 3, 0.0f, 1.0f, 1), 1.0f / 3.0f);
}

TEST(Maths, TheTwoRatingRoundings) {
  struct Case {
    double value;
    int toEven, up;
  };
  // The two differ on most fractions. Ties go to the even neighbour in the first, so 45.5 and 46.5
  // both give 46; the second takes the next whole number up, so 43.25 gives 44 and -1.5 gives -1.
  for (Case c : {Case{45.5, 46, 46}, Case{46.5, 46, 47}, Case{43.25, 43, 44}, Case{80.5, 80, 81}, Case{44.0, 44, 44},
                 Case{0.5, 0, 1}, Case{-0.5, 0, 0}, Case{-1.5, -2, -1}, Case{2.75, 3, 3}}) {
    EXPECT_EQ(Maths::RoundToEven(c.value), c.toEven) << c.value;
    EXPECT_EQ(Maths::CeilToInt(c.value), c.up) << c.value;
  }
  // Values outside the range of int stop at its ends. A bare cast would be undefined behaviour.
  EXPECT_EQ(Maths::CeilToInt(1e12), INT_MAX);
  EXPECT_EQ(Maths::RoundToEven(-1e12), INT_MIN);
}

TEST(Maths, RoundUpGoesTowardsZero) {
  // The step comes first, then the value: 7 / 5 is 1.4, cut to 1, which gives 5, and -7 gives -5.
  // Despite the name, nothing is rounded away from zero.
  EXPECT_FLOAT_EQ(Maths::RoundUp(5, 7), 5);
  EXPECT_FLOAT_EQ(Maths::RoundUp(5, -7), -5);
  EXPECT_FLOAT_EQ(Maths::RoundUp(5, 10), 10);
}

TEST(DecimalExtensions, TruncateExCutsTowardsZero) {
  struct Case {
    double value;
    int places;
    double cut;
  };
  // Whole values and values with no more places come back as they are (3 at none is not 2).
  for (Case c : {Case{1.239, 2, 1.23}, Case{-1.239, 2, -1.23}, Case{3, 0, 3}, Case{1.3, 1, 1.3}, Case{0.29, 2, 0.29},
                 Case{2.5, 0, 2}, Case{-2.5, 0, -2}, Case{0.999, 0, 0}, Case{12.3456, 3, 12.345}, Case{0, 4, 0}}) {
    EXPECT_DOUBLE_EQ(DecimalExtensions::TruncateEx(c.value, c.places), c.cut) << c.value << " at " << c.places;
  }
  // Caught by hand because the message is checked too, not only the type of the exception.
  try {
    DecimalExtensions::TruncateEx(1, -1);
    ADD_FAILURE() << "a negative count is refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "decimalPlaces must be greater than or equal to 0.");
  }
}

TEST(UtilitiesQX, RangesAndWrapping) {
  // Whole turns are added or taken away until the value fits: -30 + 360 is 330 and 725 - 720 is 5.
  // Bounds given in reverse order mean the same range.
  EXPECT_FLOAT_EQ(UtilitiesQX::SetValueWithinRange(-30, 0, 360), 330);
  EXPECT_FLOAT_EQ(UtilitiesQX::SetValueWithinRange(725, 0, 360), 5);
  EXPECT_FLOAT_EQ(UtilitiesQX::SetValueWithinRange(725, 360, 0), 5);
  // The last argument is the tolerance and its edge counts: 9 is within 1 of 10, 8.9 is not.
  EXPECT_TRUE(UtilitiesQX::GetValueInTargetRange(9, 10, 1));
  EXPECT_FALSE(UtilitiesQX::GetValueInTargetRange(8.9f, 10, 1));
  EXPECT_TRUE(UtilitiesQX::GetValueWithinRange(1, 1, 2));
  EXPECT_FALSE(UtilitiesQX::GetValueWithinRange(2.5f, 1, 2));
  // Degrees around the vertical axis, counted from forward (+z) towards right (+x).
  EXPECT_FLOAT_EQ(UtilitiesQX::GetLookAngle({0, 0, 0}, {1, 0, 0}), 90.0f);
  EXPECT_FLOAT_EQ(UtilitiesQX::GetLookAngle({0, 0, 0}, {0, 0, 1}), 0.0f);
}

class HelperRuntimeTest : public testing::RuntimeTest {};

TEST_F(HelperRuntimeTest, CompareTagsAndComponentHelpers) {
  GameObject* go = GameObject::Create("Ball");
  go->SetTag("Ball");
  EXPECT_TRUE(UtilitiesQX::CompareTags(go, {"Ground", "Ball"}));
  EXPECT_FALSE(UtilitiesQX::CompareTags(go, {"Ground", "Head"}));
  // The cast gives the null its type. A missing object has no tag and matches nothing.
  EXPECT_FALSE(UtilitiesQX::CompareTags(static_cast<GameObject*>(nullptr), {"Ball"}));

  struct Marker final : Component {};
  struct Host final : Component {};
  auto* host = go->AddComponent<Host>();
  Marker* added = TransformExtensions::GetOrAddComponent<Marker>(*host);
  // The second call must find the component that the first one added, not add another.
  EXPECT_EQ(TransformExtensions::GetOrAddComponent<Marker>(*host), added);
  EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);

  go->transform().SetPosition({1, 2, 3});
  TransformExtensions::SetPositionY(go->transform(), 7);
  EXPECT_EQ(go->transform().position(), Vector3(1, 7, 3));
  TransformExtensions::SetLocalPositionZ(go->transform(), -1);
  // Without a parent, local and world positions agree, so the 7 set above is still there and only
  // z changes.
  EXPECT_EQ(go->transform().localPosition(), Vector3(1, 7, -1));
}

TEST_F(HelperRuntimeTest, InvokeCallsOnceAfterGameTimeAndStopsWithItsHost) {
  struct Host final : Component {};
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  int calls = 0;
  SystemUtilities::Invoke(
      *host, [&] { ++calls; }, 0.5f);
  // At 0.4 seconds the call is not yet due and at 0.6 it has run; the further second shows that it
  // does not repeat.
  StepSeconds(0.4f);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(calls, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 1);

  SystemUtilities::Invoke(
      *host, [&] { ++calls; }, 0.5f);
  // Destroyed while the call is still waiting, so the count must stay at 1.
  Destroy(&host->gameObject());
  StepSeconds(1.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(HelperRuntimeTest, LogMessageStampsTheLocalTime) {
  // 45 milliseconds must print as 045, since ".45" would read as 450.
  clock->SetLocal(DateTime(2026, 3, 4, 7, 8, 9, 45));
  std::vector<std::string> lines;
  Log::SetEchoToStderr(false);
  auto c = Log::OnMessage().Subscribe([&](LogLevel, const std::string& text) { lines.push_back(text); });
  Brendor::Log::Message("hello", true);
  Brendor::Log::Message("plain", false);
  c.Disconnect();
  Log::SetEchoToStderr(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "07:08:09.045 hello");
  EXPECT_EQ(lines[1], "plain");
}

// The impulse of SetTrajectory carries a body of mass 1 through the target under the 2D
// gravity, flat or lofted; a target out of reach gets nothing.
TEST_F(HelperRuntimeTest, SetTrajectoryReachesTheTargetOrDoesNothing) {
  const float g = PhysicsWorld2D::Get().gravity().y;
  ASSERT_LT(g, 0);
  const Vector2 target{10, 2};
  float flightTimes[2] = {};
  for (int i = 0; i < 2; ++i) {
    auto* body = GameObject::Create("Thrown")->AddComponent<Rigidbody>();
    body->SetMass(1);
    ASSERT_TRUE(RigidbodyExtensions::SetTrajectory(*body, target, 15, static_cast<float>(i)));
    Vector3 v = body->velocity();
    ASSERT_GT(v.x, 0);
    // Nothing slows the body sideways, so distance over speed gives the flight time. Putting that
    // time into the fall equation, with g negative, must give the target's height.
    const float t = target.x / v.x;
    EXPECT_NEAR(v.y * t + g * t * t / 2, target.y, 1e-3f) << "arch " << i;
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), 15, 1e-2f) << "launched at the given speed";
    flightTimes[i] = t;
  }
  // With gravity at 9.81 the flat throw takes about 0.74 seconds and the lofted one about 2.83, at
  // the same launch speed.
  EXPECT_GT(flightTimes[1], flightTimes[0] + 0.5f) << "arch 1 lofts the throw";

  auto* body = GameObject::Create("TooFar")->AddComponent<Rigidbody>();
  // At a speed of 5 the longest level throw under 9.81 is 25 / 9.81, about 2.5 units, so 100 has
  // no solution and the body must stay at rest.
  EXPECT_FALSE(RigidbodyExtensions::SetTrajectory(*body, {100, 0}, 5, 0.5f));
  EXPECT_EQ(body->velocity(), Vector3::zero());
}

}  // namespace
}  // namespace slamvik
