#include "src/match/ball_spawner.h"

#include "src/match/basket_ball_controller.h"

namespace slamvik {

GameObject* BallSpawner::SpawnBall(float x, float y, float ballScale, bool) {
  GameObject* ball = GameObject::Create("Basketball");
  ball->SetTag("Ball");
  ball->SetLayer(10);
  ball->transform().SetPosition({x, y, 0});
  ball->transform().SetLocalScale({ballScale, ballScale, ballScale});
  ball->AddComponent<BasketBallController>();
  SetupBall(ball);
  return ball;
}

void BallSpawner::SetupBall(GameObject*) {}

}  // namespace slamvik
