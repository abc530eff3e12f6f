#include "src/match/basket_ball_controller.h"

namespace slamvik {

// Like the players' move, the ball's rule comes with its physics.
void BasketBallController::SetRandomBallPositionAfterAppLoseFocus() {}

}  // namespace slamvik
