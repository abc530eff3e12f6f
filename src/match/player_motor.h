#pragma once
// The physics motor of one player, on the ragdoll's body (the actor's first child). It never
// places the player: movement is a series of hops. A press while standing sets the body's
// velocity up and forwards (or backwards); a held button hops again on every landing; for a
// short window after a standing hop the held button keeps pushing the body in the air. The
// user's control and the computer players press it in screen directions (right or left); the
// motor turns them into forward and backward by its facing. Hops, pushes, landings and the
// timers run in the physics step; presses come from the frame.
//
// The actor's horizontal scale gives the facing: negative faces left (the right-hand side).
// The spawner sets the stats and the facing and calls SetForcesFromStats before Start. The
// throw (charge, gauge, release) joins this class with the user control.
//
// Units: world units, seconds, degrees; velocities in units per second.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/hinge_joint_2d.h"
#include "src/match/match_types.h"
#include "src/slamvik.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class BasketBallController;
class DunkArmController;
class LegController;
class NetController;
class NonDunkArmController;
class PlayerSFXController;
class SelfCorrection;

// What the last hop was.
enum class PreviousMoveState { NoMove_LandedGround = 0, MovingForward = 1, MovingBackward = 2 };

class PlayerMotor final : public Component {
 public:
  using Delegate_Empty = Event<>;
  // Before the limbs, so their Start sees the facing this one reads from the actor.
  static constexpr int ExecutionOrder = -10;

  // Caps on the velocity a hop or an air press leaves.
  static constexpr float MaxHopSpeedX = 10, MaxHopSpeedY = 20;
  // Seconds a dizzy player stays dizzy; torque (newton metres, one step) of the hit.
  static constexpr float DizzySeconds = 0.5f, DizzyTorque = 8000;

  PlayerMotor();
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

  // ---- set-up (spawner, match controller) ----
  // Both hop vectors from Speed, Jumping and facingLeft.
  void SetForcesFromStats();
  // The tutorial's hops: the vertical parts times yImpulseMultplier, whatever the facing.
  void SetForcesForMiniGame(int miniGameJumping, float yImpulseMultplier);
  // Holding (false) drops both held directions; a later release does not bring them back.
  void SetCanMove(bool active);
  // After a long absence, a left-facing player is put at a random spot above the court.
  void SetRandomPositionAfterAppLoseFocus();

  // ---- presses (controllers) ----
  // Screen terms: `forward` is the right button, `jump` means pressed. Ignored unless canMove.
  void PlayerController_OnButtonChange(bool forward, bool jump);
  // Facing terms: Forward is towards the opponent's basket.
  void onButtonChange(bool Forward, bool jump);
  void PlayerAIController_OnButtonChange(bool forward, bool jump) { onButtonChange(forward, jump); }
  void AIController_OnButtonChange(bool forward, bool jump) { onButtonChange(forward, jump); }

  // ---- hops and landings ----
  void DoForwardImpulseForce();
  // `extraForce` is taken off the horizontal part; `stationary` is not used.
  void DoBackImpulseForce(float extraForce, bool stationary);
  void DoForwardsState();
  void DoBackwardsState();
  void onJump();
  void DoLanding();
  // A landing: tells the listeners and hops again in the direction still held.
  void onLand();

  // ---- ball, limbs and match ----
  // A grab changed possession: called for the previous holder (no ball) and the new holder.
  void OnBallGrabbed(PlayerMotor* newOwner, BasketBallController* ballController);
  // A dunk while holding the ball: the ball arm hangs on the basket's rim.
  void OnPlayerScored(NetController* netAnchor);
  void Dizzy();
  void StopDizzy();
  void IncreaseGroundedCount() { ++groundContacts; }
  // Never below zero: an exit without its enter (a contact that began before this motor
  // existed, or a reset above the court) must not leave the player unable to stand.
  void DecreaseGroundedCount();
  // Arms take part in the physics unless the player holds the ball and `active` is false.
  void SetArmsPhysicsActive(bool active);
  bool CheckHasBallForPhysics();
  // The timer part of the physics step, for a step of `tickTime` seconds.
  void TickTimers(float tickTime);
  void PerfectShotSetter(ShotType temp) { motorShotType = temp; }
  ShotType GetShotType() const;

  // The contact rule against other players: a component above `limit` becomes `limit`, its
  // sign kept, and the other component is scaled by the share of the excess.
  static Vector2 CapContactSpeed(Vector2 velocity, float limit);

  // ---- derived ----
  Rigidbody2D* Rigidbody() const { return thisRB2D; }
  BasketBallController* ballRef() const;
  // Holding a ball that touches the ground: standing on the held ball counts as standing.
  bool BallGrounded() const;
  bool Grounded() const { return groundContacts > 0 || BallGrounded(); }
  float maxArmMotorTorque() const { return hasBall ? 800.0f : 100.0f; }

  // ---- fields ----
  int Speed = 0;
  int Jumping = 0;
  int Handling = 0;
  int Shooting = 0;
  Ref<PlayerSFXController> playerSFXController;
  Ref<NonDunkArmController> nonDunkArmController;
  Ref<DunkArmController> dunkArmController;
  std::vector<Ref<LegController>> legControllers;
  Ref<Rigidbody2D> leftLegRigidbody2D, rightLegRigidbody2D;
  Ref<Collider2D> headCollider2D, bodyCollider2D;
  Ref<Rigidbody2D> headRigidbody2D_4PiPCam;
  Delegate_Empty Del_OnJump, Del_OnLand, Del_OnStunned, Del_OnHeadFlip;
  Ref<Rigidbody2D> thisRB2D;
  float impulseForce = 5;
  float force = 30000;
  float forceRandomizer = 1;
  Vector2 ForwardImpulse;
  Vector2 BackwardImpulse;
  float forceCorrectionToCatchBall = 1;
  PreviousMoveState previousMoveState = PreviousMoveState::NoMove_LandedGround;
  bool BackwardState = false;
  bool ForwardState = false;
  bool StandStill = true;
  float m_forwardButtonHeldTimer = 0, m_backButtonHeldTimer = 0;
  float m_maxHoldTime = 0.2f;
  float m_forwardImpulseTimer = 0, m_backImpulseTimer = 0;
  float m_forwardImpulseDelay = 2;
  float m_backImpulseDelay = 0.5f;
  int groundContacts = 0;
  Ref<BasketBallController> ball;
  bool _groundedLastFrame = true;
  bool facingLeft = false;
  bool hasBall = false;
  Ref<HingeJoint2D> DunkArmHinge, NonDunkArmHinge;
  float forwardArmMotorSpeed = 500;
  float maxArmMotorSpeed = 700;
  float ArmMotorSpeedIncrease = 250;
  JointMotor2D dunkArmMotor, nonDunkArmMotor;
  Ref<Rigidbody2D> _dunkArmRB, _nonDunkArmRB;
  bool Scored = false;
  bool Upright = false;
  bool _dizzy = false;
  bool canMove = false;
  Ref<GameObject> ballForearm, backForearm;
  float defaultThrowRotationPerFrame = -0.2f;
  float _ballForearmStartRotation = 0, _backforearmStartRotation = 0;
  // Throw state this part of the motor touches: a grab cancels the charge; the shoulders'
  // local positions are where the arms go back to.
  bool chargingThrow = false;
  Vector3 _ballArmStartPosition, _backArmStartPosition;
  ShotType motorShotType = ShotType::Normal;
  float maxSpeed = 12;

 private:
  // A hop, or a turn in the air: the two directions differ only in their values.
  void Hop(bool forward, float extraForce);
  void ApplyDunkArmMotor();
  SelfCorrection* selfCorrection() const;
};

}  // namespace slamvik
