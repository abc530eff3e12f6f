#pragma once
// World settings the game sets once (usually at start-up) with PhysicsWorld2D::Apply. The
// engine holds no layer names or layer rules of its own; the game lists its layers here.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PhysicsSettings2D {
  Vector2 gravity{0, -9.81f};  // units per second squared
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  // Layer numbers (0..31) and their names, passed to Layers::SetName.
  std::vector<std::pair<int, std::string>> layerNames;
  // Layer pairs that never touch (the collision matrix starts with every pair on).
  std::vector<std::pair<int, int>> ignoredLayerPairs;
};

}  // namespace engine
