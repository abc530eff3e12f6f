/*
 * Turns two buttons into hops of a physics body. Input passes key presses and releases to
 * Motor::SetButtonInput, which may give an impulse at once. Each physics step the motor then
 * checks the ground, hops again on a landing with a button held, and boosts while exactly one
 * button is down. Its timers run down in Update, apart from the physics steps. Cam and UI only
 * read positions and state, except that the UI's button switches the move type.
 */
#include "src/shell/dev/quorp_examples.h"

#include <string>

#include "engine/core/time.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/platform/input.h"

namespace slamvik::Quorp_Examples {

const char* MoveTypeName(Motor::MoveType type) { return type == Motor::MoveType::velocity ? "velocity" : "AddForce"; }

void Motor::Awake() {
  myRb2d = gameObject().GetComponent<Rigidbody2D>();
  // Our rays never hit the collider they start in, so the motor's own body is no ground.
  Vector3 s = transform().localScale();
  // Read once here, so scaling the body later doesn't change the length of the ground ray.
  _myScale = {s.x, s.y};
}

bool Motor::IsGrounded() {
  const Vector3 p = transform().position();
  // Cast from the centre: at a height scale of 1 it reaches 0.5 + 0.05 = 0.55 units down.
  _hit = PhysicsWorld2D::Get().Raycast({p.x, p.y}, {0, -1}, _myScale.y * 0.5f + _groundedRayLength, raycastLayer);
  return _hit.collider != nullptr;
}

void Motor::FixedUpdate() {
  CheckLanding();
  DoMovement();
}

void Motor::CheckLanding() {
  // The old state is kept before the new ray, so a landing is only the step from air to ground.
  groundedLastCheck = grounded;
  grounded = IsGrounded();
  if (grounded && !groundedLastCheck) DoLanding();
}

void Motor::DoMovement() {
  if (inputDetected()) DoBoost(lastButtonForward);
}

void Motor::DoTimers() {
  const float dt = Time::deltaTime();
  if (_impulseDelayTimer > 0) _impulseDelayTimer -= dt;
  if (_jumpBoostTimer > 0) _jumpBoostTimer -= dt;
}

// A press marks the button as held even when the delay blocks its impulse, so a landing can still
// use it. Releasing one button while the other is held gives an impulse the other way at once,
// without checking or restarting the delay.
void Motor::SetButtonInput(bool forwardButton, bool buttonDown) {
  bool& flag = forwardButton ? moveForward : moveBackward;
  if (buttonDown) {
    flag = true;
    if (_impulseDelayTimer <= 0) {
      DoImpulse(forwardButton);
      lastButtonForward = forwardButton;
      _impulseDelayTimer = minimumImpulseDelay;
    }
    return;
  }
  flag = false;
  const bool otherHeld = forwardButton ? moveBackward : moveForward;
  if (otherHeld) {
    DoImpulse(!forwardButton);
    lastButtonForward = !forwardButton;
  }
}

Motor::MoveType Motor::Button_ChangeMoveType() {
  moveType = moveType == MoveType::AddForce ? MoveType::velocity : MoveType::AddForce;
  return moveType;
}

void Motor::DoImpulse(bool forward) {
  ++impulses_;
  const float s = forward ? moveSpeed : -moveSpeed;
  _moveVector = {s, jumpForce};
  // Only an impulse from the ground opens the boost window; one in the air leaves the timer alone.
  if (grounded) _jumpBoostTimer = jumpBoostMaxHoldTime;
  if (!myRb2d) return;
  // Force mode adds to the motion: with the defaults 4 sideways, and 1.5 * 6 = 9 up from the
  // ground or 0 in the air. Velocity mode replaces it, but keeps the vertical speed in the air.
  if (moveType == MoveType::AddForce)
    myRb2d->AddForce({s, grounded ? 1.5f * jumpForce : 0}, ForceMode2D::Impulse);
  else
    myRb2d->SetVelocity({s, grounded ? jumpForce : myRb2d->velocity().y});
  LimitSpeed();
}

void Motor::DoBoost(bool forward) {
  if (_jumpBoostTimer <= 0 || !myRb2d) return;
  const float s = forward ? moveSpeed : -moveSpeed;
  _moveVector = {s * jumpBoostModifier.x, jumpForce * jumpBoostModifier.y};
  // In velocity mode the added share shrinks with the timer, from 0.1 + 0.1 = 0.2 of the vector
  // towards 0.1.
  if (moveType == MoveType::AddForce)
    myRb2d->AddForce(_moveVector * 4.0f);
  else
    myRb2d->SetVelocity(myRb2d->velocity() + _moveVector * (_jumpBoostTimer + 0.1f));
  LimitSpeed();
}

void Motor::DoLanding() {
  grounded = groundedLastCheck = true;
  if (!moveForward && !moveBackward) return;
  // Force mode adds its impulse to the present speed, so the fall is cancelled first.
  if (moveType == MoveType::AddForce && myRb2d) myRb2d->SetVelocity({0, 0});
  DoImpulse(moveForward && moveBackward ? lastButtonForward : moveForward);
}

void Motor::LimitSpeed() {
  if (!myRb2d) return;
  const Vector2 v = myRb2d->velocity();
  // Scales both parts together to keep the direction: (12, 9) has length 15 and becomes (8, 6) at
  // a limit of 10.
  if (v.magnitude() > maxSpeed) myRb2d->SetVelocity(v.normalized() * maxSpeed);
}

void Cam::Update() {
  if (!lookTarget) return;
  const Vector3 p = lookTarget->transform().position();
  const Vector2 rest{0, 1};
  // Half following looks midway between the rest point and the target: a target at (4, 3) gives
  // (2, 2).
  _look = rest + (Vector2{p.x, p.y} - rest) * Mathf::Clamp01(followPercent);
  transform().LookAt({_look.x, _look.y, 0});
}

void Input::Update() {
  if (!motor) return;
  if (engine::Input::GetKeyDown(KeyCode::RightArrow)) motor->SetButtonInput(true, true);
  if (engine::Input::GetKeyUp(KeyCode::RightArrow)) motor->SetButtonInput(true, false);
  if (engine::Input::GetKeyDown(KeyCode::LeftArrow)) motor->SetButtonInput(false, true);
  if (engine::Input::GetKeyUp(KeyCode::LeftArrow)) motor->SetButtonInput(false, false);
}

void UI::Start() {
  Time::SetTimeScale(PrototypeTimeScale);
  ShowMoveType();
  if (groundedText) groundedText->SetText("In Air");
}

void UI::ShowMoveType() {
  if (moveTypeText && motor) moveTypeText->SetText(std::string("Current: \n") + MoveTypeName(motor->moveType));
}

void UI::Button_ChangeMoveType() {
  if (!motor) return;
  motor->Button_ChangeMoveType();
  ShowMoveType();
}

void UI::FixedUpdate() {
  if (!motor) return;
  if (groundedText) groundedText->SetText(motor->Grounded() ? "Grounded" : "In Air");
  if (forwardTick) forwardTick->gameObject().SetActive(motor->ForwardButton());
  if (backwardTick) backwardTick->gameObject().SetActive(motor->BackwardButton());
}

}  // namespace slamvik::Quorp_Examples
