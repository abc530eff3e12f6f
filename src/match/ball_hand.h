#pragma once
// The ball hand's trigger: touching a "Ball"-tagged collider offers that ball to the arm.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class DunkArmController;

class BallHand final : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<DunkArmController> dunkArmController;
};

}  // namespace slamvik
