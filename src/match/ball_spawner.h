#pragma once
// Makes the ball of each kick-off. So far a plain object with the ball component; the ball's
// template, skins and physics body come with the ball work.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class BallSpawner final : public Component {
 public:
  // A new ball object at (x, y) with a uniform scale.
  GameObject* SpawnBall(float x, float y, float ballScale, bool randomSkin);
  void SetupBall(GameObject* ball);
};

}  // namespace slamvik
