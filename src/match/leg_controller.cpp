#include "src/match/leg_controller.h"

#include <bit>

#include "engine/core/time.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/player_motor.h"
#include "src/presentation/player_sfx_controller.h"

namespace slamvik {

namespace {
constexpr float AirTip = 30;        // degrees the foot tips in the air
constexpr float JumpBend = 5;       // degrees the knee bends on a jump
constexpr float LandBend = 30;      // degrees the knee snaps on landing
constexpr float LandSnap = 20;      // at most this many degrees of the foot's way back at once
constexpr float TurnSlack = 0.01f;  // degrees: nearer than this, the pose is left alone
// The foot's shape is rebuilt whenever the foot turns on its leg, and a rebuilt shape meets
// the ground afresh; a standing player's legs sway a little, so small errors are left.
constexpr float FootTurnSlack = 2;
bool Standable(const Collision2D& c) { return c.CompareTag("Ground") || c.CompareTag("Head") || c.CompareTag("Body"); }
Quaternion ZRotation(float deg) { return Quaternion::Euler(0, 0, deg); }
}  // namespace

const Quaternion& LegController::ZTurn::For(float deg) {
  uint32_t bits = std::bit_cast<uint32_t>(deg);
  if (!made_ || bits != bits_) {
    turn_ = ZRotation(deg);
    bits_ = bits;
    made_ = true;
  }
  return turn_;
}

void LegController::GetFootLandedRotation() {
  _footLandedRotation = transform().eulerAngles().z;
  bool left = playerMotor && playerMotor->facingLeft;
  _footAirRotation = _footLandedRotation + (left ? AirTip : -AirTip);
}

void LegController::Start() {
  GetFootLandedRotation();
  _targetFootRotation = _footLandedRotation;
  if (legTransform) _targetLegRotation = legTransform->transform().localEulerAngles().z;
}

void LegController::Update() {
  float dt = Time::deltaTime();
  LandTimer -= dt;
  // The foot carries a collider: rewriting it for nothing would rebuild its shape every frame.
  Quaternion foot = transform().rotation();
  const Quaternion& footTarget = footTurn_.For(_targetFootRotation);
  if (Quaternion::Angle(foot, footTarget) > FootTurnSlack)
    transform().SetRotation(Quaternion::RotateTowards(foot, footTarget, 2 * _rotateSpeed * dt));
  if (!legTransform) return;
  Transform& leg = legTransform->transform();
  const Quaternion& legTarget = legTurn_.For(_targetLegRotation);
  if (Quaternion::Angle(leg.localRotation(), legTarget) > TurnSlack)
    leg.SetLocalRotation(Quaternion::RotateTowards(leg.localRotation(), legTarget, _rotateSpeed * dt));
}

void LegController::OnJump() {
  _targetFootRotation = _footAirRotation;
  float k = (playerMotor && playerMotor->facingLeft) ? JumpBend : -JumpBend;
  Vector3 e = transform().localEulerAngles();
  transform().SetLocalEulerAngles({e.x, e.y, e.z - k});
  if (!legTransform) return;
  Vector3 l = legTransform->transform().localEulerAngles();
  legTransform->transform().SetLocalEulerAngles({l.x, l.y, l.z + k});
}

void LegController::OnLand() {
  _targetFootRotation = _footLandedRotation;
  if (LandTimer > 0) return;
  Quaternion foot = transform().rotation();
  Quaternion landed = ZRotation(_footLandedRotation);
  if (Quaternion::Angle(foot, landed) > FootTurnSlack)
    transform().SetRotation(Quaternion::RotateTowards(foot, landed, LandSnap));
  if (legTransform) {
    Vector3 l = legTransform->transform().localEulerAngles();
    legTransform->transform().SetLocalEulerAngles({l.x, l.y, l.z - LandBend});
  }
  if (playerSFXController) playerSFXController->OnLand();
  LandTimer = LandCoolDown;
}

void LegController::OnCollisionEnter2D(const Collision2D& c) {
  if (!playerMotor || !Standable(c)) return;
  playerMotor->IncreaseGroundedCount();
  if (c.CompareTag("Ground")) OnLand();
  if (c.CompareTag("Body"))
    if (Rigidbody2D* body = playerMotor->Rigidbody())
      body->SetVelocity(PlayerMotor::CapContactSpeed(body->velocity(), maxSpeed));
}

void LegController::OnCollisionExit2D(const Collision2D& c) {
  if (playerMotor && Standable(c)) playerMotor->DecreaseGroundedCount();
}

}  // namespace slamvik
