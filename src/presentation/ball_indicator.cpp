#include "src/presentation/ball_indicator.h"

#include "engine/render/camera.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

void BallIndicator::SetLabelActive(bool active) {
  wanted_ = active;
  if (label) label->SetActive(active);
  if (active) LateUpdate();
}

void BallIndicator::LateUpdate() {
  if (!wanted_ || !label) return;
  GameplayController* gc = GameplayController::Current();
  BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
  if (!cam) cam = Camera::main();
  label->SetActive(ball != nullptr);
  if (!ball || !cam) return;
  label->transform().SetPosition(cam->WorldToScreenPoint(ball->transform().position() + worldOffset));
}

}  // namespace slamvik
