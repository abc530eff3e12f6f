#pragma once
// A player's head, on the head's body: knocking it on the ring makes a fast player dizzy, and
// its knocks on players and the ground make their sounds. The ball holder's knocks on the ring
// and hard knocks on the ground during play are reported to the match (OnHeadCollision). The
// ring does nothing while the camera zooms on a dunk.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace engine {
struct Collision2D;
}

namespace slamvik {

class PlayerMotor;
class PlayerSFXController;

class HeadCollisionDetection final : public Component {
 public:
  // Units per second: the body's speed above which the ring makes a player dizzy; the contact
  // speed from which a knock on another head is heard; and the squared contact speed from
  // which the ground knocks loudly.
  static constexpr float DizzyBodySpeed = 5;
  static constexpr float HeadKnockSpeed = 3;
  static constexpr float HardGroundSpeedSquared = 300;

  void OnCollisionEnter2D(const Collision2D& collision) override;

  Ref<PlayerMotor> myMotor;
  Ref<PlayerSFXController> playerSFXController;
};

}  // namespace slamvik
