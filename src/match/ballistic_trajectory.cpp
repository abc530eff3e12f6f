/*
 * Computes launch velocities that carry a projectile to a target, given an angle, a flight time, a
 * speed or a lateral speed. The HitTarget functions take gravity as a vector in any direction and
 * split the path into parts along and across it; the solve functions take gravity as a number
 * pulling down the y axis. Moving targets are led by first solving a polynomial for the meeting
 * time, with the quartic solver falling back on the cubic and quadratic ones. No state is kept
 * between calls, and a shot that cannot be computed is reported as a zero vector, a false or a
 * count of 0.
 */
#include "src/match/ballistic_trajectory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace slamvik::Brendor::Physics {

namespace {
constexpr float kUnitEpsilon = 0.00001f;  // shorter directions count as none
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Vector3 FiniteOrZero(Vector3 v) { return Finite(v) ? v : Vector3::zero(); }

// The pieces every HitTarget solver needs: the horizontal distance H, the height V (positive
// against gravity), the unit horizontal direction and the unit gravity.
struct Split {
  float H = 0, V = 0;
  Vector3 hDir, gDir;
  float g = 0;
};
Split SplitOf(Vector3 start, Vector3 target, Vector3 gravity) {
  Split s;
  Vector3 d = target - start;
  Vector3 horizontal = BallisticTrajectory::GetHorizontalVector(d, gravity);
  Vector3 vertical = BallisticTrajectory::GetVerticalVector(d, gravity);
  s.H = horizontal.magnitude();
  // The length has lost its sign, so the dot product restores it: a target 3 units below the start
  // gives V = -3.
  s.V = vertical.magnitude() * (Vector3::Dot(vertical, gravity) > 0 ? -1.0f : 1.0f);
  s.g = gravity.magnitude();
  s.hDir = s.H > kUnitEpsilon ? horizontal / s.H : Vector3::zero();
  s.gDir = s.g > kUnitEpsilon ? gravity / s.g : Vector3::zero();
  return s;
}

// Along the horizontal direction at `angleRad` above it, against gravity.
Vector3 Launch(const Split& s, float speed, float angleRad) {
  // gDir points down the pull, so subtracting it lifts the launch.
  return (s.hDir * std::cos(angleRad) - s.gDir * std::sin(angleRad)) * speed;
}

// A real cube root for either sign (a power of one third is NaN below zero).
double CubeRoot(double x) { return std::cbrt(x); }
}  // namespace

// Projects AtoB onto gravity. The negated comparison also turns a NaN gravity into the zero
// vector.
Vector3 BallisticTrajectory::GetVerticalVector(Vector3 AtoB, Vector3 gravityBase) {
  float g2 = gravityBase.sqrMagnitude();
  if (!(g2 >= Mathf::Epsilon)) return Vector3::zero();
  return gravityBase * (Vector3::Dot(AtoB, gravityBase) / g2);
}

Vector3 BallisticTrajectory::GetHorizontalVector(Vector3 AtoB, Vector3 gravityBase) {
  // The double cross product is the part of AtoB across gravity, scaled by gravity's squared
  // length. Only its direction is used; projecting AtoB onto it below gives the right length.
  Vector3 p = Vector3::Cross(gravityBase, Vector3::Cross(AtoB, gravityBase));
  float p2 = p.sqrMagnitude();
  if (!(p2 >= Mathf::Epsilon)) return Vector3::zero();
  return p * (Vector3::Dot(AtoB, p) / p2);
}

Vector3 BallisticTrajectory::HitTargetByAngle(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                              float limitAngle) {
  // At a right angle the cosine is 0, so there is no horizontal speed to cover any distance.
  if (limitAngle == 90.0f || limitAngle == -90.0f) return Vector3::zero();
  Split s = SplitOf(startPosition, targetPosition, gravityBase);
  // Straight above, straight below or the start itself: no launch at an angle gets there, and
  // V / H would be 0 / 0 or infinite.
  if (!(s.H > kUnitEpsilon)) return Vector3::zero();
  float angle = limitAngle * Mathf::Deg2Rad;
  float tanAngle = std::tan(angle);
  // On or above the launch line the speed would be infinite or imaginary.
  if (!(s.V / s.H < tanAngle)) return Vector3::zero();
  // Solves V = H tan - g H^2 / (2 v^2 cos^2) for v. With g = 10, H = 10, V = 0 and 45 degrees, the
  // root is 7.07 and the speed 10.
  float speed = std::sqrt(0.5f * s.g * s.H * s.H / (s.H * tanAngle - s.V)) / std::cos(angle);
  return FiniteOrZero(Launch(s, speed, angle));
}

Vector3 BallisticTrajectory::HitTargetAtTime(Vector3 startPosition, Vector3 targetPosition, Vector3 gravityBase,
                                             float timeToTarget) {
  if (!(timeToTarget > 0)) return Vector3::zero();
  Split s = SplitOf(startPosition, targetPosition, gravityBase);
  float T = timeToTarget;
  // Constant speed across gravity, and against it enough to cover V plus the fall during T. With g
  // = 10, H = 6, V = 0 and T = 2 that is 3 across and 10 up.
  Vector3 v = s.hDir * (s.H / T) - s.gDir * ((0.5f * s.g * T * T + s.V) / T);
  return FiniteOrZero(v);
}

std::array<Vector3, 2> BallisticTrajectory::HitTargetBySpeed(Vector3 startPosition, Vector3 targetPosition,
                                                             Vector3 gravityBase, float launchSpeed) {
  Split s = SplitOf(startPosition, targetPosition, gravityBase);
  float v2 = launchSpeed * launchSpeed;
  // The discriminant of the quadratic for tan(angle); negative means the speed is too low to reach
  // the target at any angle. With g = 10, H = 10 and V = 0, speed 10 gives exactly 0, a single 45
  // degree shot.
  float D = v2 * v2 - s.g * (s.g * s.H * s.H + 2 * s.V * v2);
  std::array<Vector3, 2> out;
  if (D < 0) {
    // Out of reach, both results are the same 45 degree launch towards the target, which does not
    // hit it. Callers cannot tell this from a hit by the return value.
    Vector3 v = (s.hDir * kHalfSqrt2 - s.gDir * kHalfSqrt2) * launchSpeed;
    out = {v, v};
  } else {
    float root = std::sqrt(D);
    float low = std::atan((v2 - root) / (s.g * s.H));
    float high = std::atan((v2 + root) / (s.g * s.H));
    out = {Launch(s, launchSpeed, low), Launch(s, launchSpeed, high)};
  }
  // With start and target equal, the low angle is 0 / 0; its NaN becomes a zero vector here.
  for (Vector3& v : out) v = FiniteOrZero(v);
  return out;
}

// The tolerance is absolute, so it does not adapt to the size of the coefficients. NaN does not
// count as zero.
bool BallisticTrajectory::IsZero(double d) { return d > -1e-9 && d < 1e-9; }

// Solves c0 x^2 + c1 x + c2 = 0 and returns the number of distinct real roots, the larger first.
// Unused outputs stay NaN, so callers must go by the count. For 1, -3, 2: p = -1.5, q = 2, D =
// 0.25, and the roots are 2 and 1.
int BallisticTrajectory::SolveQuadric(double c0, double c1, double c2, double& s0, double& s1) {
  s0 = s1 = kNaN;
  // Without a square term the equation is linear; without a linear term either, it reports no
  // root, even when c2 is 0 too.
  if (IsZero(c0)) {
    if (IsZero(c1)) return 0;
    s0 = -c2 / c1;
    return 1;
  }
  double p = c1 / (2 * c0);
  double q = c2 / c0;
  double D = p * p - q;
  if (IsZero(D)) {
    s0 = -p;
    return 1;
  }
  if (D < 0) return 0;
  double root = std::sqrt(D);
  s0 = root - p;
  s1 = -root - p;
  return 2;
}

int BallisticTrajectory::SolveCubic(double c0, double c1, double c2, double c3, double& s0, double& s1, double& s2) {
  s0 = s1 = s2 = kNaN;
  if (IsZero(c0)) return SolveQuadric(c1, c2, c3, s0, s1);
  // x^3 + A x^2 + B x + C = 0, then x = y - A/3 removes the square term: y^3 + 3p y + 2q = 0.
  double A = c1 / c0, B = c2 / c0, C = c3 / c0;
  double sqA = A * A;
  double p = (B - sqA / 3) / 3;
  double q = (2 * A * sqA / 27 - A * B / 3 + C) / 2;
  double cbP = p * p * p;
  double D = q * q + cbP;
  int num;
  // A zero discriminant means repeated roots, each reported once: x^3 - 3x + 2 has p = -1 and q =
  // 1, giving -2 and the double root 1.
  if (IsZero(D)) {
    if (IsZero(q)) {
      s0 = 0;
      num = 1;
    } else {
      double u = CubeRoot(-q);
      s0 = 2 * u;
      s1 = -u;
      num = 2;
    }
  } else if (D < 0) {
    // Three real roots, found by trigonometry because Cardano's formula would need complex numbers
    // here. D < 0 forces p < 0, so both square roots are real. For x^3 - x, phi is 30 degrees and
    // the roots are 1, 0 and -1.
    double phi = std::acos(-q / std::sqrt(-cbP)) / 3;
    double t = 2 * std::sqrt(-p);
    s0 = t * std::cos(phi);
    s1 = -t * std::cos(phi + std::numbers::pi / 3);
    s2 = -t * std::cos(phi - std::numbers::pi / 3);
    num = 3;
  } else {
    double root = std::sqrt(D);
    // One real root by Cardano's formula: for x^3 - 8, q = -4 and D = 16, so it is cbrt(8) -
    // cbrt(0) = 2.
    s0 = CubeRoot(root - q) - CubeRoot(root + q);
    num = 1;
  }
  // Undoes the shift by A/3, on the roots found only.
  double sub = A / 3;
  if (num > 0) s0 -= sub;
  if (num > 1) s1 -= sub;
  if (num > 2) s2 -= sub;
  return num;
}

int BallisticTrajectory::SolveQuartic(double c0, double c1, double c2, double c3, double c4, double& s0, double& s1,
                                      double& s2, double& s3) {
  s0 = s1 = s2 = s3 = kNaN;
  if (IsZero(c0)) return SolveCubic(c1, c2, c3, c4, s0, s1, s2);
  // x^4 + A x^3 + B x^2 + C x + D = 0, then x = y - A/4: y^4 + p y^2 + q y + r = 0.
  double A = c1 / c0, B = c2 / c0, C = c3 / c0, D = c4 / c0;
  double sqA = A * A;
  double p = -3.0 / 8 * sqA + B;
  double q = sqA * A / 8 - A * B / 2 + C;
  double r = -3.0 / 256 * sqA * sqA + sqA * B / 16 - A * C / 4 + D;
  double roots[4] = {kNaN, kNaN, kNaN, kNaN};
  int num = 0;
  if (IsZero(r)) {
    // y (y^3 + p y + q) = 0: the cubic's roots, and y = 0.
    num = SolveCubic(1, 0, p, q, roots[0], roots[1], roots[2]);
    // When q is 0 as well, the cubic already has the root 0, so it is listed twice.
    roots[num++] = 0;
  } else {
    double z, unused1, unused2;
    // Ferrari's method: a root z of this cubic makes (z^2 - r)(2z - p) = q^2 / 4, which lets the
    // quartic split into two quadratics. A cubic has at least one real root, so z is always set;
    // the other two are not needed.
    SolveCubic(1, -p / 2, -r, r * p / 2 - q * q / 8, z, unused1, unused2);
    double m = z * z - r;
    double n = 2 * z - p;
    // The zero test comes before the sign test, so a tiny negative left by rounding does not throw
    // the roots away.
    if (IsZero(m))
      m = 0;
    else if (m > 0)
      m = std::sqrt(m);
    else
      return 0;
    if (IsZero(n))
      n = 0;
    else if (n > 0)
      n = std::sqrt(n);
    else
      return 0;
    // The square roots lost the sign of q; without this the two quadratics would multiply out to
    // the wrong linear term.
    if (q < 0) n = -n;
    num = SolveQuadric(1, n, z - m, roots[0], roots[1]);
    double a, b;
    // The second quadratic's roots go behind however many the first one gave, keeping the array
    // free of gaps.
    int more = SolveQuadric(1, -n, z + m, a, b);
    if (more > 0) roots[num++] = a;
    if (more > 1) roots[num++] = b;
  }
  double sub = A / 4;
  double* out[4] = {&s0, &s1, &s2, &s3};
  for (int i = 0; i < num; ++i) *out[i] = roots[i] - sub;
  return num;
}

// The distance covered by a 45 degree launch until it falls back to height 0; gravity is a
// positive amount. With speed 10, gravity 10 and height 0 the result is 10.
float BallisticTrajectory::ballistic_range(float speed, float gravity, float initial_height) {
  float angle = kHalfSqrt2;  // cos and sin of 45 degrees
  float vx = speed * angle;
  float vy = speed * angle;
  return (vx / gravity) * (vy + std::sqrt(vy * vy + 2 * gravity * initial_height));
}

// Finds the launches at a fixed speed that hit a resting target, the low arc in s0 and the high
// one in s1. The return value is the number of usable results; the rest stay zero.
int BallisticTrajectory::solve_ballistic_arc(Vector3 proj_pos, float proj_speed, Vector3 target, float gravity,
                                             Vector3& s0, Vector3& s1) {
  s0 = s1 = Vector3::zero();
  Vector3 diff = target - proj_pos;
  Vector3 diffXZ{diff.x, 0, diff.z};
  float x = diffXZ.magnitude();
  float y = diff.y;
  float v2 = proj_speed * proj_speed;
  float root = v2 * v2 - gravity * (gravity * x * x + 2 * y * v2);
  // Negative means out of reach; the negated form also rejects NaN.
  if (!(root >= 0)) return 0;
  root = std::sqrt(root);
  float gx = gravity * x;
  // Taking both parts separately, atan2 needs no division and so accepts a target straight above,
  // where gx is 0.
  float low = std::atan2(v2 - root, gx);
  float high = std::atan2(v2 + root, gx);
  int num = low != high ? 2 : 1;
  Vector3 ground = diffXZ.normalized();
  Vector3 a = ground * (std::cos(low) * proj_speed) + Vector3::up() * (std::sin(low) * proj_speed);
  Vector3 b = ground * (std::cos(high) * proj_speed) + Vector3::up() * (std::sin(high) * proj_speed);
  // Checked before the outputs are written, so a failure leaves both of them zero.
  if (!Finite(a) || (num > 1 && !Finite(b))) return 0;
  s0 = a;
  if (num > 1) s1 = b;
  return num;
}

// Leads a target moving at constant velocity: finds the times at which a shot of this speed can
// meet it, then works back to the launch for each. Up to two launches are returned, the earliest
// meeting first.
int BallisticTrajectory::solve_ballistic_arc(Vector3 proj_pos, float proj_speed, Vector3 target_pos,
                                             Vector3 target_velocity, float gravity, Vector3& s0, Vector3& s1) {
  s0 = s1 = Vector3::zero();
  double dx = static_cast<double>(target_pos.x) - proj_pos.x;
  double dy = static_cast<double>(target_pos.y) - proj_pos.y;
  double dz = static_cast<double>(target_pos.z) - proj_pos.z;
  double vx = target_velocity.x, vy = target_velocity.y, vz = target_velocity.z;
  double s = proj_speed;
  double a = -0.5 * gravity;
  // |d + v t - (0, a t^2, 0)|^2 = s^2 t^2: the launch speed that meets the target at time t.
  double c0 = a * a;
  double c1 = -2 * vy * a;
  double c2 = vx * vx + vy * vy + vz * vz - 2 * dy * a - s * s;
  double c3 = 2 * (dz * vz + dy * vy + dx * vx);
  double c4 = dz * dz + dy * dy + dx * dx;
  double times[4];
  // With zero gravity c0 and c1 vanish, and the solver falls through to the quadratic of a
  // straight-line intercept.
  int n = SolveQuartic(c0, c1, c2, c3, c4, times[0], times[1], times[2], times[3]);
  // Earliest first (at most four: a plain insertion sort, which GCC's -O3 also reads right).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && times[j] < times[j - 1]; --j) std::swap(times[j], times[j - 1]);
  Vector3* out[2] = {&s0, &s1};
  int found = 0;
  for (int i = 0; i < n && found < 2; ++i) {
    double t = times[i];
    // Times of 0 or less are not in the future, and 0 would also divide by zero below.
    if (!(t > 0)) continue;
    // The average velocity to the meeting point, with the y part raised by -a t, half of gravity
    // times t, to make up for the fall.
    Vector3 v{static_cast<float>((dx + vx * t) / t), static_cast<float>((dy + vy * t - a * t * t) / t),
              static_cast<float>((dz + vz * t) / t)};
    if (!Finite(v)) continue;
    *out[found++] = v;
  }
  return found;
}

namespace {
// Fire velocity and gravity of a lateral shot over `time` seconds from `from` to `to`,
// peaking at `peak`. False when the time or the distance gives no finite shot.
bool LateralShot(Vector3 from, Vector3 to, float lateral_speed, float peak, float time, Vector3& fire_velocity,
                 float& gravity) {
  Vector3 dirXZ{to.x - from.x, 0, to.z - from.z};
  Vector3 v = dirXZ.normalized() * lateral_speed;
  float a = from.y, b = peak, c = to.y;
  // Fits a parabola through height a at the start, b at half the time and c at the end. For a = 0,
  // b = 5, c = 0 over 2 seconds, gravity is 10 and the upward speed 10. The exact top is b only
  // when both ends are level.
  float g = -4 * (a - 2 * b + c) / (time * time);
  v.y = -(3 * a - 4 * b + c) / time;
  if (!Finite(v) || !std::isfinite(g)) return false;
  fire_velocity = v;
  gravity = g;
  return true;
}
}  // namespace

// Fixes the lateral speed and lets gravity vary to suit the arc, so the caller must apply the
// returned gravity to this projectile. max_height is an absolute height. On failure the velocity
// is zero and the gravity NaN.
bool BallisticTrajectory::solve_ballistic_arc_lateral(Vector3 proj_pos, float lateral_speed, Vector3 target_pos,
                                                      float max_height, Vector3& fire_velocity, float& gravity) {
  fire_velocity = Vector3::zero();
  gravity = std::numeric_limits<float>::quiet_NaN();
  Vector3 diffXZ{target_pos.x - proj_pos.x, 0, target_pos.z - proj_pos.z};
  float lateralDist = diffXZ.magnitude();
  // Without lateral distance or speed there is no flight time to build the arc on.
  if (lateralDist == 0 || !(lateral_speed > 0)) return false;
  return LateralShot(proj_pos, target_pos, lateral_speed, max_height, lateralDist / lateral_speed, fire_velocity,
                     gravity);
}

bool BallisticTrajectory::solve_ballistic_arc_lateral(Vector3 proj_pos, float lateral_speed, Vector3 target,
                                                      Vector3 target_velocity, float max_height_offset,
                                                      Vector3& fire_velocity, float& gravity, Vector3& impact_point) {
  fire_velocity = Vector3::zero();
  gravity = std::numeric_limits<float>::quiet_NaN();
  impact_point = Vector3::zero();
  if (!(lateral_speed > 0)) return false;
  Vector3 diff = target - proj_pos;
  // Horizontally, the target's distance at time t must equal lateral_speed x t, a quadratic in t.
  // A resting target 10 away and a speed of 5 give -25, 0 and 100, so t is 2 or -2 and 2 is used.
  double c0 = static_cast<double>(target_velocity.x) * target_velocity.x +
              static_cast<double>(target_velocity.z) * target_velocity.z -
              static_cast<double>(lateral_speed) * lateral_speed;
  double c1 = 2.0 * (static_cast<double>(diff.x) * target_velocity.x + static_cast<double>(diff.z) * target_velocity.z);
  double c2 = static_cast<double>(diff.x) * diff.x + static_cast<double>(diff.z) * diff.z;
  double t0, t1;
  int n = SolveQuadric(c0, c1, c2, t0, t1);
  // The count is tested along with the sign, since outputs past it are NaN. At equal speeds c0 is
  // 0 and at most one time comes back.
  bool valid0 = n > 0 && t0 > 0;
  bool valid1 = n > 1 && t1 > 0;
  if (!valid0 && !valid1) return false;
  float t = static_cast<float>(valid0 && valid1 ? std::min(t0, t1) : (valid0 ? t0 : t1));
  Vector3 impact = target + target_velocity * t;
  // The height here is an offset above the higher of the two ends, unlike the absolute height of
  // the other overload.
  float peak = std::max(proj_pos.y, impact.y) + max_height_offset;
  if (!Finite(impact) || !LateralShot(proj_pos, impact, lateral_speed, peak, t, fire_velocity, gravity)) return false;
  // Written only on success, so a failed call leaves the impact point at zero.
  impact_point = impact;
  return true;
}

}  // namespace slamvik::Brendor::Physics
