/*
 * Passes a touched ball on to the dunk arm, which is handed the ball component rather than the
 * collider.
 */
#include "src/match/ball_hand.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/dunk_arm_controller.h"

namespace slamvik {

void BallHand::Offer(Collider2D& other) {
  if (!dunkArmController || !other.CompareTag("Ball")) return;
  // The search goes up through the parents, so a tagged collider on a child object also finds its
  // ball.
  if (auto* ball = other.gameObject().GetComponentInParent<BasketBallController>()) dunkArmController->GrabBall(ball);
}

}  // namespace slamvik
