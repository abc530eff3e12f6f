#pragma once
// The physics motor of one player. So far only what the match controller and the baskets use:
// holding and releasing the player, its facing, and the move after the user was away. Hops,
// pushes, contacts and dizziness come with the motor work.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerMotor final : public Component {
 public:
  // False holds the player where it is.
  void SetCanMove(bool value) { canMove = value; }
  // Puts the player somewhere else on the court after the app was away.
  void SetRandomPositionAfterAppLoseFocus();

  bool canMove = false;
  bool facingLeft = false;  // the player faces left (the right side, mirrored)
};

}  // namespace slamvik
