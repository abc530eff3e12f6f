/*
 * Keeps a label at the ball's place on the screen while one is wanted. SetLabelActive records the
 * wish and gets the label, LateUpdate moves it each frame, and RemoveLabel undoes it when switched
 * off, disabled or destroyed.
 */
#include "src/presentation/ball_indicator.h"

#include "engine/render/camera.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

void BallIndicator::Start() {
  // Only the tutorial's mini-game points at the ball: a league, tournament or championship
  // match has no label.
  GameplayController* gc = GameplayController::Current();
  // Without a controller the type is -1, which matches none of the below, so the indicator stays.
  const int type = gc ? gc->gameType : -1;
  if (type == 1 || type == 4 || type == 5) Destroy(this);
}

void BallIndicator::SetLabelActive(bool active) {
  wanted_ = active;
  if (!active) return RemoveLabel();
  if (!label && ballIndicatorPrefab) {
    label = Instantiate(*ballIndicatorPrefab, &transform());
    madeLabel_ = label != nullptr;
  }
  if (label) label->SetActive(true);
  // Places the label at once, or hides it when there is no ball.
  LateUpdate();
}

void BallIndicator::RemoveLabel() {
  if (!label) return;
  // madeLabel_ marks ownership: a label that was set from outside is only hidden, one made here is
  // destroyed.
  if (!madeLabel_) return label->SetActive(false);
  if (!label->isBeingDestroyed()) Destroy(label.get());
  label = nullptr;
  madeLabel_ = false;
}

void BallIndicator::OnDisable() {
  wanted_ = false;
  RemoveLabel();
}

void BallIndicator::OnDestroy() { RemoveLabel(); }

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
