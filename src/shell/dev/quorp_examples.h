#pragma once
// The prototype scene of a two-button physics motor ("slamvik-authoring prototype"): a body
// that hops forward or backward on each press, boosts while one button is held, hops again on
// landing, with a camera that follows it halfway, arrow-key input and a read-out.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik::Quorp_Examples {

class Motor final : public Component {
 public:
  enum class MoveType { velocity = 0, AddForce = 1 };

  MoveType moveType = MoveType::AddForce;
  float moveSpeed = 4;
  float jumpForce = 6;
  float maxSpeed = 10;
  Vector2 jumpBoostModifier;
  float minimumImpulseDelay = 0.2f;
  float jumpBoostMaxHoldTime = 0.1f;
  uint32_t raycastLayer = ~0u;
  bool moveForward = false, moveBackward = false, lastButtonForward = false;
  bool grounded = false, groundedLastCheck = false;
  Ref<Rigidbody2D> myRb2d;
  float _groundedRayLength = 0.05f;
  float _impulseDelayTimer = 0, _jumpBoostTimer = 0;
  Vector2 _moveVector, _myScale;
  RaycastHit2D _hit;

  void Awake() override;
  void Update() override { DoTimers(); }
  void FixedUpdate() override;

  void SetButtonInput(bool forwardButton, bool buttonDown);
  MoveType Button_ChangeMoveType();
  bool Grounded() const { return grounded; }
  bool ForwardButton() const { return moveForward; }
  bool BackwardButton() const { return moveBackward; }
  bool inputDetected() const { return moveForward != moveBackward; }
  // Impulses given so far (the read-out and tests count them).
  int impulses() const { return impulses_; }

 private:
  bool IsGrounded();
  void CheckLanding();
  void DoMovement();
  void DoTimers();
  void DoImpulse(bool forward);
  void DoBoost(bool forward);
  void DoLanding();
  void LimitSpeed();

  int impulses_ = 0;
};

class Cam final : public Component {
 public:
  Ref<GameObject> lookTarget;
  float followPercent = 0.5f;
  Vector2 _look;
  void Update() override;
};

class Input final : public Component {
 public:
  Ref<Motor> motor;
  void Update() override;
};

class UI final : public Component {
 public:
  static constexpr float PrototypeTimeScale = 1.2f;

  Ref<ui::Text> moveTypeText, groundedText;
  Ref<ui::Image> forwardTick, backwardTick;
  Ref<Motor> motor;

  void Start() override;
  void FixedUpdate() override;
  void Button_ChangeMoveType();

 private:
  void ShowMoveType();
};

const char* MoveTypeName(Motor::MoveType type);

}  // namespace slamvik::Quorp_Examples
