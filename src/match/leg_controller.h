#pragma once
// One leg of a player, on the foot: the foot's collider rides the leg's body and its contacts
// tell the motor whether the player stands (on the ground or on another player). The foot
// keeps its landed angle on the ground and tips on a jump; the lower leg bends on landing.
// Angles are world (foot) and local (lower leg) z rotations in degrees.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace engine {
struct Collision2D;
}

namespace slamvik {

class PlayerMotor;
class PlayerSFXController;

class LegController final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

  // From the motor's jump: the foot tips and the knee bends a little.
  void OnJump();
  // From this foot's ground contact: the foot goes back to its landed angle; at most once per
  // LandCoolDown the knee snaps bent and the land sound plays.
  void OnLand();
  // Reads the foot's landed angle (its angle now) and the angle it takes in the air.
  void GetFootLandedRotation();

  Ref<PlayerMotor> playerMotor;
  Ref<PlayerSFXController> playerSFXController;
  Ref<GameObject> legTransform;  // the lower leg bone
  float maxSpeed = 12;           // cap on the motor's body when this leg meets another player
  float LandTimer = 0;           // seconds
  float LandCoolDown = 1;
  float _rotateSpeed = 700;  // degrees per second
  float _footLandedRotation = 0, _footAirRotation = 0, _targetLegRotation = 0, _targetFootRotation = 0;

 private:
  // A z turn kept while its angle stays the same: Update compares against both targets every
  // frame, and they change only on a jump or a landing.
  class ZTurn {
   public:
    const Quaternion& For(float deg);

   private:
    uint32_t bits_ = 0;
    bool made_ = false;
    Quaternion turn_;
  };
  ZTurn footTurn_, legTurn_;
};

}  // namespace slamvik
