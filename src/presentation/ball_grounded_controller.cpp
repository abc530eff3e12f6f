/*
 * Both contact callbacks lead to Touch, which raises a static event without arguments, so a
 * listener cannot tell which ball touched.
 */
#include "src/presentation/ball_grounded_controller.h"

#include "engine/physics/collision_2d.h"

namespace slamvik {

void BallGroundedController::OnCollisionEnter2D(const Collision2D& collision) { Touch(collision); }
void BallGroundedController::OnCollisionStay2D(const Collision2D& collision) { Touch(collision); }

void BallGroundedController::Touch(const Collision2D& collision) {
  if (collision.CompareTag("Ground") && transform().parent()) onBallGrounded.Raise();
}

}  // namespace slamvik
