#pragma once
// The game's physics layers and world settings, in one place. The ball, the players' bodies
// and limbs, and their heads sit on layers of their own so the ball can pass through the
// players while it is held or just thrown.

#include "engine/physics/physics_settings_2d.h"
#include "src/slamvik.h"

namespace slamvik {

namespace MatchLayers {
inline constexpr int Ball = 10;
inline constexpr int PlayerBody = 11;  // bodies, arms and legs
inline constexpr int PlayerHead = 12;
inline constexpr int Birds = 28;
}  // namespace MatchLayers

// Gravity, solver iterations and the named layers; every layer pair touches.
PhysicsSettings2D MatchPhysicsSettings();
// Applies them to the current runtime's 2D world (adding the world when there is none).
void ApplyMatchPhysics();

}  // namespace slamvik
