#pragma once
// Makes the ball of each kick-off from the ball's object template, on the match controller's
// object.
//
// The ball template ("Prefabs/Basketball"): a circle on the ball layer tagged "Ball" with a
// body (continuous collision detection), its sprite, the ball component, and a child sphere
// that pushes the baskets' cloth nets. Radius in world units before the spawner's scale.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class BallSpawner final : public Component {
 public:
  static constexpr const char* BallTemplatePath = "Prefabs/Basketball";
  static constexpr float BallRadius = 0.5f;
  static constexpr float BallMass = 2.5f;  // kilograms
  static constexpr float BallBounciness = 0.6f;

  // Registers the ball template under BallTemplatePath.
  static void RegisterBallTemplate();

  void Awake() override;
  // A new ball at (x, y) scaled (ballScale, ballScale, 0.1); `randomSkin` has no effect.
  // Nothing (logged) without a template.
  GameObject* SpawnBall(float x, float y, float ballScale, bool randomSkin);
  void SetupBall(GameObject* /*ball*/) {}

  std::shared_ptr<const Template> ballPrefab;  // found at creation when not set
};

}  // namespace slamvik
