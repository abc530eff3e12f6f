/*
 * Implements the math operations that need branches, guards or longer formulas; the short ones are
 * inline in the header. The types build on each other: vector Lerp and Angle go through Mathf, and
 * the quaternion code relies on vector normalizing and cross products. There is no shared state
 * and results come back by value, except that the SmoothDamp functions and RGBToHSV also write
 * through reference arguments. Degenerate input such as a zero-length vector, a zero quaternion or
 * a singular matrix usually yields a fixed fallback instead of a division by zero.
 */
#include "engine/core/math.h"

namespace engine {

namespace Mathf {
bool Approximately(float a, float b) {
  // The tolerance grows with the larger operand: near 1000 it is about 0.001, so 1000 and
  // 1000.0005 match. The tiny Epsilon * 8 floor lets two exact zeros pass the strict comparison,
  // while 0 and 1e-10 still differ.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Repeat(float t, float length) {
  if (length == 0) return 0;
  // Rounding the quotient down makes negative input wrap upward: -30 with length 360 gives -30 +
  // 360 = 330. The clamp holds back rounding errors, so a tiny negative t can return length
  // itself.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  // Wrapping over twice the length provides the way back: with length 3, t = 4 gives 3 - |4 - 3| =
  // 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. Exactly 180 stays positive.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  // Returning target itself makes the value arrive exactly, without rounding residue. A negative
  // maxDelta does not pass this test and moves away from target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float d = DeltaAngle(current, target);
  // Within reach, target is returned as the caller wrote it, unwrapped. Otherwise the step goes
  // towards current + d, the equivalent of target nearest to current: 350 towards 10 by 5 moves
  // towards 370 and gives 355.
  if (-maxDelta < d && d < maxDelta) return target;
  return MoveTowards(current, current + d, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ has zero slope at 0 and 1, so motion eases in and out: t = 0.25 becomes
  // 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Second-order approximation of a critically damped spring.
  smoothTime = std::max(0.0001f, smoothTime);
  // A shorter smoothTime gives a stiffer spring. The lower bound above keeps this division finite
  // when the caller passes 0.
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Rational approximation of e^-x, which stays between 0 and 1 for any x >= 0, so long frames do
  // not blow up. At x = 1 it gives 0.3683 against the exact 0.3679.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: the spring is pulled towards a point at most maxSpeed
  // * smoothTime away. The real target stays in originalTo for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  // For current 0, target 10, velocity 0, smoothTime 0.2 and deltaTime 0.1: omega is 10, change
  // and temp are both -10, so the output is 10 - 20 * 0.3683, about 2.63, and velocity becomes
  // about 36.8.
  float output = target + (change + temp) * exp;
  // Both sides agree when the step has passed the target from either direction. The value then
  // snaps to the target and velocity becomes 0, so the spring does not oscillate.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}
}  // namespace Mathf

// ---- Vector2 ----
Vector2 Vector2::normalized() const {
  float m = magnitude();
  // Directions of length 1e-5 or less become the zero vector, so callers can test for zero rather
  // than meet huge or NaN components.
  return m > 1e-5f ? *this / m : Vector2{};
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float m = d.magnitude();
  // The zero test matters when maxDelta is negative: without it, equal points would reach the 0 /
  // 0 below.
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
float Vector2::Angle(Vector2 from, Vector2 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN;
  // hence the clamp.
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign of the 2D cross product is positive for a counterclockwise turn with y up: (1, 0) to
  // (0, 1) gives +90. Opposite directions have cross product 0, and Sign(0) is 1, so they give
  // +180.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return Angle(from, to) * sign;
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  float sq = v.sqrMagnitude();
  // Comparing squares avoids the square root for vectors already short enough.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}
// The normal must have unit length, as it is not normalized here. For example (1, -1) against (0,
// 1) has dot -1 and becomes (1, 1).
Vector2 Vector2::Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
// Equal means less than 1e-5 apart. This is not transitive, so a chain of equal neighbours can
// have unequal ends.
bool Vector2::operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

// ---- Vector3 ----
Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? *this / m : Vector3{};
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float m = d.magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
float Vector3::Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return {};
  // Dividing by the squared length lets onNormal have any usable length; a zero one returned the
  // zero vector above.
  return onNormal * (Dot(v, onNormal) / sq);
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Per axis, then the magnitude is limited as a whole.
  Vector3 out{Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, Mathf::Infinity, deltaTime),
              Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, Mathf::Infinity, deltaTime),
              Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, Mathf::Infinity, deltaTime)};
  // The axes ran without a speed cap because capping each alone would let a diagonal move exceed
  // maxSpeed and bend its direction. The whole step is shortened instead, keeping its direction,
  // and the stored velocity is limited too so it does not build up between calls.
  if (maxSpeed < Mathf::Infinity && deltaTime > 0) {
    Vector3 step = out - current;
    float maxStep = maxSpeed * deltaTime;
    if (step.magnitude() > maxStep) {
      out = current + step.normalized() * maxStep;
      velocity = ClampMagnitude(velocity, maxSpeed);
    }
  }
  return out;
}
bool Vector3::operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

// ---- Quaternion ----
static Quaternion AxisRotation(float rad, float ax, float ay, float az) {
  // A quaternion holds half the angle, since it is applied on both sides of a vector. The axis
  // must already be of unit length.
  float s = std::sin(rad * 0.5f), c = std::cos(rad * 0.5f);
  return {ax * s, ay * s, az * s, c};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AxisRotation(xDeg * Mathf::Deg2Rad, 1, 0, 0);
  Quaternion qy = AxisRotation(yDeg * Mathf::Deg2Rad, 0, 1, 0);
  Quaternion qz = AxisRotation(zDeg * Mathf::Deg2Rad, 0, 0, 1);
  // The rightmost factor acts first, so reordering this product changes every rotation built from
  // Euler angles and must be matched in eulerAngles.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  return AxisRotation(deg * Mathf::Deg2Rad, n.x, n.y, n.z);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n < 1e-12f) return identity();
  // The conjugate divided by the squared length is the true inverse even when q is not normalized.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  // The product applies o first and then this rotation, and is not commutative.
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  // Two cross products replace the full product q * v * inverse(q). The shortcut holds only for a
  // unit quaternion, and nothing here normalizes it.
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

// q and -q are the same rotation, hence the absolute value. With unit quaternions the limit
// corresponds to roughly 0.16 degrees.
bool Quaternion::operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 0.999999f; }

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // Angles below about 0.16 degrees report exactly 0, the value RotateTowards tests for before
  // dividing.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
    // shorter way round.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) approaches 0 and the weights below lose precision; the
  // normalized straight blend is practically the same there.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  // These weights give constant angular speed. With d = 0.5 theta is 60 degrees, and at t = 0.5
  // both weights are 0.5 / 0.866, about 0.577.
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  // The straight blend cuts inside the unit sphere, so it is normalized again. Its angular speed
  // is therefore not quite even, unlike Slerp.
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The step becomes a fraction of the remaining angle: 30 of 90 degrees gives t = 1/3. The
  // minimum stops it at the target, and Slerp clamps a negative step to no movement.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.normalized(), t = to.normalized();
  float d = Vector3::Dot(f, t);
  if (d > 0.999999f) return identity();
  if (d < -0.999999f) {
    // Opposite directions have no unique axis and a cross product near zero, so any perpendicular
    // axis serves. The x axis is tried first, then y when f itself lies along x.
    Vector3 axis = Vector3::Cross({1, 0, 0}, f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross({0, 1, 0}, f);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(f, t);
  // The cross product has length sin(angle) and w is 1 + cos(angle), which is the half-angle
  // quaternion up to scale. From x to y this is (0, 0, 1, 1), normalized to 90 degrees about z. A
  // zero input vector ends up as identity.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // With up parallel to forward there is no sideways axis, so the roll is left to the shortest
  // turn from +z.
  if (r.sqrMagnitude() < 1e-10f) return FromToRotation({0, 0, 1}, f);
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times one quaternion component. Choosing the branch by the trace
  // or the largest diagonal entry keeps that divisor well away from zero.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative value can round to 360 itself; this keeps the result below 360.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of qy * qx * qz (rotation matrix R = Ry Rx Rz).
  Quaternion q = normalized();
  // This is the negated matrix entry in row 1, column 2, which depends only on the x angle.
  // Rounding can take it past 1, so it is clamped before asin.
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinX) > 0.99999f) {
    // Gimbal lock: fold z into y.
    ex = std::copysign(90.0f, sinX);
    // At x = 90 only y - z can be recovered, and at x = -90 only y + z. The whole of it goes into
    // y, so the angles can differ from those given to Euler while the rotation is the same.
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

// ---- Color ----
Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::operator==(Color o) const {
  return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
         std::fabs(a - o.a) < 1e-5f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0) return {v, v, v, 1};
  h = Mathf::Repeat(h, 1.0f) * 6.0f;
  // Repeat can return 1, which makes h 6; the remainder sends it back to sector 0, which is red.
  int i = static_cast<int>(std::floor(h)) % 6;
  float f = h - std::floor(h);
  // p is the lowest channel, q falls and t rises across the sector. For h = 0.25, s = v = 1:
  // sector 1, f = 0.5, q = 0.5, giving (0.5, 1, 0).
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, t, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {t, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  // Greys have no hue, so 0 is reported and the divisions by d are avoided.
  if (d <= 0) {
    h = 0;
    return;
  }
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2.0f;
  else
    h = (c.r - c.g) / d + 4.0f;
  // Hue was counted in sixths of the circle, with 6 added when red leads and blue exceeds green:
  // (1, 0, 0.5) gives 5.5 and so about 0.917.
  h /= 6.0f;
}

// ---- Matrix4x4 ----
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Each column is a rotated axis times its scale, so points are scaled, then rotated, then moved.
  // The formulas expect a unit quaternion.
  r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[0][1] = (2 * (xy + wz)) * s.x;
  r.m[0][2] = (2 * (xz - wy)) * s.x;
  r.m[0][3] = 0;
  r.m[1][0] = (2 * (xy - wz)) * s.y;
  r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  r.m[1][2] = (2 * (yz + wx)) * s.y;
  r.m[1][3] = 0;
  r.m[2][0] = (2 * (xz + wy)) * s.z;
  r.m[2][1] = (2 * (yz - wx)) * s.z;
  r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  r.m[2][3] = 0;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  // Right-handed view space looking down -z, clip z in [-1, 1].
  Matrix4x4 r;
  float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
  r.m[0][0] = f / aspect;
  r.m[1][1] = f;
  r.m[2][2] = (zFar + zNear) / (zNear - zFar);
  // Copies -z into w, so the later divide shrinks distant points. With near 1 and far 3, z = -1
  // maps to depth -1 and z = -3 to depth 1.
  r.m[2][3] = -1;
  r.m[3][2] = 2 * zFar * zNear / (zNear - zFar);
  // A new matrix is identity, so this 1 must be cleared or w would be off by one.
  r.m[3][3] = 0;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rgt, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.m[0][0] = 2 / (rgt - l);
  r.m[1][1] = 2 / (t - b);
  r.m[2][2] = -2 / (f - n);
  // Scale and offset together map l to -1 and rgt to 1: for 0 to 800, x = 800 gives 2 - 1 = 1.
  // Equal bounds on an axis would divide by zero.
  r.m[3][0] = -(rgt + l) / (rgt - l);
  r.m[3][1] = -(t + b) / (t - b);
  r.m[3][2] = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // A separate result keeps both operands intact while they are read. The product applies o first.
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
          at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  // A point on the plane w = 0 has no finite image; the tiny substitute gives very large
  // coordinates instead of dividing by zero.
  float w = r.w != 0 ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion; the matrices here are small and few.
  const float* a = &m[0][0];
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  // Reuses four finished cofactors, so it must come after the inv table is filled.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A nearly singular matrix yields identity, the default of r, with no other signal to the
  // caller. The limit is absolute: a uniform scale of 1e-7 has determinant 1e-21 and lands here.
  if (std::fabs(det) < 1e-20f) return r;
  float invDet = 1.0f / det;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] * invDet;
  return r;
}

}  // namespace engine
