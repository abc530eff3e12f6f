#pragma once
// Launch velocities for a projectile under constant gravity. Stateless: every operation is
// static. The match uses HitTargetByAngle (the ball's throw); the rest completes the library.
//
// Units are the caller's (world units, seconds); angles in degrees. No operation throws, and
// none hands back a non-finite velocity: "no solution" is the zero vector, a count of 0 or
// false, and the caller keeps its own fallback.

#include <array>

#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik::Brendor::Physics {

class BallisticTrajectory final {
 public:
  // The velocity that carries a projectile from start to target when launched `limitAngle`
  // degrees above the plane perpendicular to gravity; the zero vector when there is none
  // (the target on or above the launch line, straight above or below, the same point, a
  // vertical angle or non-finite input).
  static Vector3 HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase, float limitAngle);

  // The part of AtoB perpendicular to gravity, and the part along it. Zero when gravity (or
  // the horizontal part) has no length.
  static Vector3 GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase);
  static Vector3 GetVerticalVector(Vector3 AtoB, Vector3 gravityBase);

  // The velocity reaching the target after `timeToTarget` seconds (> 0; else zero).
  static Vector3 HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                 float timeToTarget);
  // The low and the high arc at the given speed; both the 45 degree shot when the speed
  // cannot reach; zero vectors when the input has no finite answer.
  static std::array<Vector3, 2> HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                                 float launchSpeed);

  // True within +-1e-9.
  static bool IsZero(double d);
  // Real roots of c0*x^2 + c1*x + c2 (and of the cubic and quartic with c0 first). Unset
  // roots are NaN. A zero leading coefficient solves the equation of one degree less.
  static int SolveQuadric(double c0, double c1, double c2, double& s0, double& s1);
  static int SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2);
  static int SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1, double& s2,
                          double& s3);

  // Range of a 45 degree shot at `speed` from `initial_height` above the landing plane;
  // gravity is a positive magnitude.
  static float ballistic_range(float speed, float gravity, float initial_height);

  // Gravity along -y with the positive magnitude `gravity`. Launch velocities at the given
  // speed towards a fixed target: the number found (0, 1 or 2), low arc first; unset ones are
  // zero.
  static int solve_ballistic_arc(Vector3 proj_pos, float proj_speed, Vector3 target, float gravity, Vector3& s0,
                                 Vector3& s1);
  // The same towards a target moving at a constant velocity (earliest meetings first).
  static int solve_ballistic_arc(Vector3 proj_pos, float proj_speed, Vector3 target_pos, Vector3 target_velocity,
                                 float gravity, Vector3& s0, Vector3& s1);

  // A shot that covers the horizontal distance at `lateral_speed` (> 0) and is at
  // `max_height` half way (its peak when both ends are level); gives the fire velocity and
  // the gravity that makes it so (NaN when false).
  static bool solve_ballistic_arc_lateral(Vector3 proj_pos, float lateral_speed, Vector3 target_pos, float max_height,
                                          Vector3& fire_velocity, float& gravity);
  // The same towards a moving target, half way `max_height_offset` above the higher end; also
  // gives where the target is met.
  static bool solve_ballistic_arc_lateral(Vector3 proj_pos, float lateral_speed, Vector3 target,
                                          Vector3 target_velocity, float max_height_offset, Vector3& fire_velocity,
                                          float& gravity, Vector3& impact_point);
};

}  // namespace slamvik::Brendor::Physics
