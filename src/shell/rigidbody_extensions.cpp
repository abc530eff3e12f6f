/*
 * Solves for the flight times that reach a target at a given launch speed, then applies the
 * matching impulse.
 */
#include "src/shell/rigidbody_extensions.h"

#include <cmath>

#include "engine/physics/physics_world_2d.h"

namespace slamvik {

bool RigidbodyExtensions::SetTrajectory(Rigidbody& body, Vector2 target, float force, float arch) {
  const Vector3 from = body.position();
  const double dx = target.x - from.x, dy = target.y - from.y;
  const double g = PhysicsWorld2D::Get().gravity().y;
  if (g == 0 || !std::isfinite(g)) return false;
  const double b = static_cast<double>(force) * force + dy * g;
  // Negative means out of reach. With gravity -10, force 10 and a level target 10 away, b is 100
  // and d is 0: both flights coincide at the limit.
  const double d = b * b - (dx * dx + dy * dy) * g * g;
  if (!(d >= 0)) return false;
  const double tLow = std::sqrt(2 * (b - std::sqrt(d))) / std::fabs(g);
  const double tHigh = std::sqrt(2 * (b + std::sqrt(d))) / std::fabs(g);
  const double t = tLow + (tHigh - tLow) * arch;
  // A target on the body itself has no flight.
  if (!(t > 0) || !std::isfinite(t)) return false;
  body.AddForce(Vector3(static_cast<float>(dx / t), static_cast<float>(dy / t - t * g / 2), 0), ForceMode::Impulse);
  return true;
}

}  // namespace slamvik
