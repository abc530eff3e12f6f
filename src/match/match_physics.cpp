#include "src/match/match_physics.h"

#include "engine/physics/physics_world_2d.h"

namespace slamvik {

PhysicsSettings2D MatchPhysicsSettings() {
  PhysicsSettings2D s;
  // The ball's trajectory solver assumes the standard gravity, so the world keeps it; the
  // players fall faster through their own gravity scale (content/Data/Rigs).
  s.gravity = {0, -9.81f};
  s.layerNames = {{MatchLayers::Ball, "Ball"},
                  {MatchLayers::PlayerBody, "PlayerBody"},
                  {MatchLayers::PlayerHead, "PlayerHead"},
                  {MatchLayers::Birds, "Birds"}};
  return s;
}

void ApplyMatchPhysics() { PhysicsWorld2D::Get().Apply(MatchPhysicsSettings()); }

}  // namespace slamvik
