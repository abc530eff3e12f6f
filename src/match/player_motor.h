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
// The spawner sets the stats, the catalogue player and the facing and calls
// SetForcesFromStats before Start.
//
// The throw: a charge starts on the throw button (or a computer player's decision) while the
// player holds the ball, runs in game time and is judged at the release against a good window
// with a perfect line in its middle. Every thrower, a computer player too, is judged on the
// user's controlled player: the window comes from the region that player stood in at the start
// of the charge (measured by a right-facing thrower only) and from its Shooting stat; the aim
// point comes from the thrower's own region. The window is worked out in the physics step
// whether or not the gauge is on screen.
//
// Units: world units, seconds, degrees; velocities in units per second.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/hinge_joint_2d.h"
#include "src/profile/match_types.h"
#include "src/slamvik.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class AI_Controller;
class BasketBallController;
class DunkArmController;
class LegController;
class NetController;
class NonDunkArmController;
class Player;
class PlayerCharacterSpriteController;
class PlayerController;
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

  // A charge held this far past maxThrowChargeTime releases by itself.
  static constexpr float ForcedReleaseMargin = 0.125f;

  // What a release of a given charge gives the ball.
  struct ThrowRelease {
    float grouping = 0.05f;
    float charge = 0.01f;
    ShotDeviation deviation = ShotDeviation::NormalRandomized;
  };

  PlayerMotor();
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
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

  // ---- throw (user control and computer players) ----
  // With the ball: the arms freeze, the charge starts. False (arms back in the physics)
  // without it.
  bool TryStartThrow();
  // Releases the charge: judges it, aims by the region and throws the ball; false (nothing
  // thrown) without a charge or a ball, after the match has ended, or when the tutorial's
  // perfect shot was released early.
  bool TryThrowBall();
  // The aim point for a region, from the target basket of this thrower's side; sets
  // ballThrowAngleMax.
  Vector2 CalculateTargetAccordingToPlayerDistance(DistanceToNet playerDist);
  // The good window for a region from the judged player's Shooting stat (JudgedPlayer);
  // another value leaves the window as it was.
  void SetGoodShotWindow(DistanceToNet dist);
  // The window (SetGoodShotWindow), then the gauge on the display when this is the controlled
  // player and the match is playing.
  void DrawThrowGauge(DistanceToNet dist);
  // The release judgement of a charge of `t` seconds against the current window.
  ThrowRelease JudgeRelease(float t) const;
  void RotateArmsToThrowPosition();
  // Degrees between `startRotation` and a z turn of `targetRotation`, over 120, plus 5.5.
  static float GetArmRotateMod(float targetRotation, const Quaternion& startRotation);
  // The start of the good window per region (mini-games have their own).
  void SclaeGaugeAndSetMinTimings();
  // The charge's part of the physics step.
  void ChargeThrowStep();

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
  Ref<PlayerCharacterSpriteController> playerCharacterSpriteController;  // the player's drawing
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
  std::shared_ptr<Player> playerID;  // the catalogue player, set at spawn
  // ---- throw ----
  bool chargingThrow = false;
  float chargeThrowTimer = 0;  // game seconds of the current charge
  float maxChargeThrow = 0;
  float _armRotateSpeed = 500;  // degrees per second
  float _armRotateMod = 1;
  float _ballArmThrowRotation = 60;
  Vector3 _ballArmStartPosition;
  float _backArmThrowRotation = 20;
  Vector3 _backArmStartPosition;
  float throwAccuracyMod = 2;
  float maxThrowChargeTime = 2;
  float ballThrowAngleMax = 60;
  float chargeThrowBarImgMaximum = 8;
  float maxThrowChargeTimeForFarShots = 5, maxThrowChargeTimeForMidShots = 3, maxThrowChargeTimeForCloseShots = 0.15f;
  bool gaugePositionOnTop = false;
  float farRegion_MinGoodShotInSeconds = 0.7f;
  float centerRegion_MinGoodShotInSeconds = 0.4f;
  float closeRegion_MinGoodShotInSeconds = 0.15f;
  PlayerDistanceToNet tempPlayerDistToNet = PlayerDistanceToNet::Center;
  AIDistanceToNet tempAIDistToNet = AIDistanceToNet::Center;
  float gaugeStart_Degree = 0, gaugeEnd_Degree = 0;  // 90 degrees stand for one second
  float offSetDegrees = 45, offSetDegreesBack = 315;
  float _gaugeFillAmount_Time = 0.1f;
  float posStartX = 50;
  float perfectShotDegree = 0;
  float perfectShotLineThickness = 0.006f;  // seconds either side of the window's middle
  float perfectVisualCorrection = 0.037f;
  float gaugeDelayTime = 0.25f;
  float playerShootingAbilityDivider = 10;
  float playerAppliedShootingAbility = 100;
  float playerShootingAbility = 100;
  float gaugeFillAmount = 0;
  float minGoodShotInSeconds = 0.15f, maxGoodShotInSeconds = 0.7f;
  float gaugeFill_Max_Degree = 0;
  float perfectShotInSec = 0.425f;
  ShotDeviation shotDeviation = ShotDeviation::NormalRandomized;
  bool regionDetected = false;
  Ref<PlayerController> tempPlayerController;
  Ref<AI_Controller> tempAIController;
  Color flashColor{205 / 255.0f, 205 / 255.0f, 205 / 255.0f, 10 / 255.0f};
  bool aiLoseTheBall = false, isPerfectShotOn = false;
  bool rotateArmsAllowed = true;
  bool isForcedThrowing = false;
  ShotType motorShotType = ShotType::Normal;
  bool displayGauge = false;
  float gaugeTapDelayTime = 0.1f;
  DistanceToNet tempDistToNet = DistanceToNet::Center;
  float _fadeAwayPower = 4;
  float maxSpeed = 12;

 private:
  // A hop, or a turn in the air: the two directions differ only in their values.
  void Hop(bool forward, float extraForce);
  void ApplyDunkArmMotor();
  SelfCorrection* selfCorrection() const;
  // The user's team's controlled player (the last one marked), else this actor's own control;
  // kept in tempPlayerController.
  PlayerController* FindJudgingController();
  // The catalogue player whose Shooting stat sets the window: tempPlayerController's.
  std::shared_ptr<Player> JudgedPlayer() const;
  // The judging control every step, the region once per charge.
  void DetectRegionOnce();
  void ShowGauge(bool show);
  void HideGaugesAfterThrow();
  bool IsGameType(int a, int b = -1) const;

  // Game time at the start of the charge: the charge is measured from it, not summed from
  // frame lengths, so it runs at the same speed at any frame rate.
  float chargeStartTime_ = 0;
  // The actor's user control, looked up once and kept: the gauge updates every physics step
  // of a charge.
  Ref<PlayerController> ownControl_;
};

}  // namespace slamvik
