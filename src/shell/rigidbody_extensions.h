#pragma once
// Rigid-body helpers.

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "src/slamvik.h"

namespace slamvik::RigidbodyExtensions {

// Gives the 3D body the one impulse that carries it to `target` in the vertical plane under the
// 2D physics gravity, launched at speed `force`; `arch` picks the flight between the flattest
// (0) and the highest (1). False, and nothing applied, when the target is out of reach or there
// is no gravity to arc under.
bool SetTrajectory(Rigidbody& body, Vector2 target, float force, float arch);

}  // namespace slamvik::RigidbodyExtensions
