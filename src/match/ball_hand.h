#pragma once
// The ball hand's trigger: touching a "Ball"-tagged collider offers that ball to the arm, on
// the first touch and again every physics step the touch lasts. A hand that met the ball
// during its grab cool-down, or keeps touching a holder who stands still, takes it once the
// cool-down is over instead of never.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class DunkArmController;

class BallHand final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Offer(other); }
  void OnTriggerStay2D(Collider2D& other) override { Offer(other); }

  Ref<DunkArmController> dunkArmController;

 private:
  void Offer(Collider2D& other);
};

}  // namespace slamvik
