/*
 * Moves one player by replacing or pushing its body's velocity, in hops that start from button
 * presses or from landings. Presses become held directions and a hop. Each physics step then runs
 * the timers, detects a landing (which may hop again), switches the ball arm's motor and applies
 * the air push. Ground contacts are counted from collision enters and exits, and with the held
 * ball's own contact they decide whether a press is a full hop or a turn in the air. Possession
 * feeds back into arm torque, arm physics and standing, so hasBall has to be current before any of
 * them is worked out.
 */
#include "src/match/player_motor.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/leg_controller.h"
#include "src/match/non_dunk_arm_controller.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/match/self_correction.h"
#include "src/presentation/player_sfx_controller.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
// Shares of the stats in the hop vectors; the left-facing side hops a little harder.
constexpr float ForwardShareRight = 1.2f, ForwardShareLeft = 1.35f;
constexpr float BackShareRight = 1.15f, BackShareLeft = 1.25f;
constexpr float HopRandomMin = 1.0f, HopRandomMax = 1.25f;
constexpr float DizzyHopShare = 0.6f;
constexpr float CatchBallCorrection = 1.4f;
constexpr float CarriedVelocityShare = 0.05f;
// Presses in the air that turn a hop round.
constexpr Vector2 AirForwardRight{5, 0.5f}, AirForwardLeft{-25, 0.8f}, AirBackward{-5, 0.5f};
constexpr float BallGroundedForwardDelay = 0.05f;
constexpr float BallKickUp = 20;
constexpr float DunkVerticalShare = -0.2f;
constexpr float ShotTypeDelaySeconds = 1;
constexpr int RandomXMin = -5, RandomXMax = 9, RandomYMin = -2, RandomYMax = 1;

Vector2 ClampHop(Vector2 v) {
  return {Mathf::Clamp(v.x, -PlayerMotor::MaxHopSpeedX, PlayerMotor::MaxHopSpeedX),
          Mathf::Clamp(v.y, -PlayerMotor::MaxHopSpeedY, PlayerMotor::MaxHopSpeedY)};
}
bool IsOtherPlayer(const Collision2D& c) { return c.CompareTag("Head") || c.CompareTag("Body"); }

// The horizontal and vertical parts of a hop from the stats, before the facing's shares.
Vector2 StatParts(int speed, int jumping) {
  // The offsets lift weak stats and flatten strong ones: a Speed of 92 or more and a Jumping of 90
  // or more already reach the top. Jumping adds only a little to the fixed 2.1, so even the
  // weakest player leaves the ground.
  float s = Maths::Normalize(1, 100, 0.8f, 1.75f, Mathf::Clamp(speed + 8, 1, 100));
  float j = Maths::Normalize(1, 100, 0.1f, 0.5f, Mathf::Clamp(jumping + 10, 1, 100)) + 2.1f;
  return {s, j};
}
}  // namespace

// The vectors are filled here from zero stats so that they are usable before the spawner sets real
// ones. Invoke finds its target by these names, so a name changed here must change at its Invoke
// too.
PlayerMotor::PlayerMotor() {
  SetForcesFromStats();
  RegisterCall("StopDizzy", [this] { StopDizzy(); });
  RegisterCall("TakeShotType", [this] { motorShotType = GetShotType(); });
  RegisterCall("ClearForcedThrowing", [this] { isForcedThrowing = false; });
  RegisterCall("HideGaugesAfterThrow", [this] { HideGaugesAfterThrow(); });
}

// ---- set-up ----

void PlayerMotor::SetForcesFromStats() {
  // The x signs are those of a right-facing player even when facingLeft is set; Start swaps them
  // afterwards. With s = 1 and facing left this gives 1.35 forward and -1.25 back, which the swap
  // turns into -1.25 forward and 1.35 back. Calling this after Start would undo the swap.
  auto [s, j] = StatParts(Speed, Jumping);
  float k = facingLeft ? ForwardShareLeft : ForwardShareRight;
  float b = facingLeft ? BackShareLeft : BackShareRight;
  ForwardImpulse = {s * k, j * k};
  BackwardImpulse = {-s * b, j * b};
}

// The first argument is ignored: the height comes from the Jumping field. As in
// SetForcesFromStats, forward is written as positive x.
void PlayerMotor::SetForcesForMiniGame(int, float yImpulseMultplier) {
  auto [s, j] = StatParts(Speed, Jumping);
  ForwardImpulse = {s * ForwardShareRight, j * yImpulseMultplier * ForwardShareRight};
  BackwardImpulse = {-s * BackShareRight, j * yImpulseMultplier * BackShareRight};
}

void PlayerMotor::Start() {
  thisRB2D = GetComponent<Rigidbody2D>();
  if (DunkArmHinge) {
    _dunkArmRB = DunkArmHinge->GetComponent<Rigidbody2D>();
    // This is a copy of the hinge's motor. Later changes to its speed or torque reach the joint
    // only through SetMotor.
    dunkArmMotor = DunkArmHinge->motor();
  }
  if (NonDunkArmHinge) {
    _nonDunkArmRB = NonDunkArmHinge->GetComponent<Rigidbody2D>();
    nonDunkArmMotor = NonDunkArmHinge->motor();
  }
  // Velocities are in world space, so mirroring the actor does not turn them: a left-facing player
  // needs the horizontal hop parts and the arm speeds reversed here. This comes before the motor
  // speed is stored below.
  if (Transform* actor = transform().parent(); actor && actor->localScale().x < 0) {
    facingLeft = true;
    std::swap(ForwardImpulse.x, BackwardImpulse.x);
    forwardArmMotorSpeed = -forwardArmMotorSpeed;
    maxArmMotorSpeed = -maxArmMotorSpeed;
    ArmMotorSpeedIncrease = -ArmMotorSpeedIncrease;
  }
  dunkArmMotor.maxMotorTorque = maxArmMotorTorque();
  dunkArmMotor.motorSpeed = forwardArmMotorSpeed;
  if (DunkArmHinge) {
    DunkArmHinge->SetMotor(dunkArmMotor);
    DunkArmHinge->SetUseMotor(false);
    // The rest position is kept because SetArmsPhysicsActive puts the arm back on it at every
    // switch.
    _ballArmStartPosition = DunkArmHinge->transform().localPosition();
  }
  if (NonDunkArmHinge) _backArmStartPosition = NonDunkArmHinge->transform().localPosition();
  // Euler angles read back in [0, 360): already positive.
  if (ballForearm) _ballForearmStartRotation = ballForearm->transform().localEulerAngles().z;
  if (backForearm) _backforearmStartRotation = backForearm->transform().localEulerAngles().z;
  // Throw set-up: a wider window during onboarding, a harder fade-away in league and
  // championship matches.
  if (NewUserStageController* stages = NewUserStageController::Current())
    playerShootingAbilityDivider = stages->currentUserStage == NewUserStage::UserInitialised ? 4.0f : 10.0f;
  _fadeAwayPower = IsGameType(1, 5) ? 8.0f : 1.0f;
  SclaeGaugeAndSetMinTimings();
  // Until this delayed call runs, motorShotType keeps its default, Normal.
  Invoke("TakeShotType", ShotTypeDelaySeconds);
}

void PlayerMotor::SetCanMove(bool active) {
  // The test is on the old value, so calling this with true on a player who can already move drops
  // the held directions as well.
  if (canMove) {
    ForwardState = false;
    BackwardState = false;
    m_forwardButtonHeldTimer = 0;
    m_backButtonHeldTimer = 0;
  }
  canMove = active;
}

void PlayerMotor::SetRandomPositionAfterAppLoseFocus() {
  if (!facingLeft) return;
  std::vector<Rigidbody2D*> limbs;
  if (nonDunkArmController) limbs = {nonDunkArmController->DunkArm, nonDunkArmController->NonDunkArm};
  limbs.push_back(leftLegRigidbody2D);
  limbs.push_back(rightLegRigidbody2D);
  // The limbs leave the simulation before the jump, so that their joints do not drag against the
  // body's sudden change of place. A leg that is not set is in the list as null, hence the checks.
  for (Rigidbody2D* rb : limbs)
    if (rb) rb->SetSimulated(false);
  Vector3 p = transform().position();
  // Whole numbers, both ends included. Moving the body's object carries the limbs with it.
  transform().SetPosition({static_cast<float>(Random::Range(RandomXMin, RandomXMax + 1)),
                           static_cast<float>(Random::Range(RandomYMin, RandomYMax + 1)), p.z});
  for (Rigidbody2D* rb : limbs)
    if (rb) rb->SetSimulated(true);
}

// ---- presses ----

void PlayerMotor::PlayerController_OnButtonChange(bool forward, bool jump) {
  if (!canMove) return;
  // Turns a screen direction into a facing one: the right button is forward for a right-facing
  // player and backward for a left-facing one. Releases take the same path, so they clear the
  // direction the press had set.
  onButtonChange(forward != facingLeft, jump);
}

void PlayerMotor::ApplyDunkArmMotor() {
  if (DunkArmHinge) DunkArmHinge->SetMotor(dunkArmMotor);
}

void PlayerMotor::onButtonChange(bool Forward, bool jump) {
  // Releases are ignored here too; SetCanMove has cleared both directions when it stopped the
  // player, so none stays stuck.
  if (!canMove) return;
  if (Forward) {
    ForwardState = jump;
    if (!jump) {
      m_forwardButtonHeldTimer = 0;
      return;
    }
    dunkArmMotor.motorSpeed = forwardArmMotorSpeed;
    // A holder pressing forward in the air swings the ball arm faster: facing right, 500 + 250 =
    // 750 is cut to 700.
    if (!Grounded() && hasBall)
      dunkArmMotor.motorSpeed =
          Mathf::Clamp(dunkArmMotor.motorSpeed + ArmMotorSpeedIncrease, forwardArmMotorSpeed, maxArmMotorSpeed);
    dunkArmMotor.maxMotorTorque = maxArmMotorTorque();
    ApplyDunkArmMotor();
    DoForwardImpulseForce();
  } else {
    BackwardState = jump;
    if (!jump) {
      m_backButtonHeldTimer = 0;
      return;
    }
    dunkArmMotor.motorSpeed = forwardArmMotorSpeed;
    ApplyDunkArmMotor();
    DoBackImpulseForce(0, false);
  }
}

// ---- hops ----

void PlayerMotor::DoForwardImpulseForce() { Hop(true, 0); }

void PlayerMotor::DoBackImpulseForce(float extraForce, bool) { Hop(false, extraForce); }

// On the ground the hop replaces the velocity; in the air a press only turns the player, and only
// if the last move went the other way. Each direction has its own cool-down, 2 seconds forward and
// 0.5 back by default, and an air press that changes nothing still spends it.
void PlayerMotor::Hop(bool forward, float extraForce) {
  float& coolDown = forward ? m_forwardImpulseTimer : m_backImpulseTimer;
  if (coolDown > 0 || !thisRB2D) return;
  float r = Random::Range(HopRandomMin, HopRandomMax);
  if (_dizzy) r *= DizzyHopShare;
  forceRandomizer = r;
  const PreviousMoveState move = forward ? PreviousMoveState::MovingForward : PreviousMoveState::MovingBackward;
  Vector2 v = thisRB2D->velocity();
  bool grounded = Grounded();
  if (grounded) {
    // The catch-up lengthens full hops only: a hop the computer shortened to close on a target
    // stays short, or a defender would leap over a holder standing still, again and again.
    if (facingLeft && !hasBall && forceCorrectionToCatchBall >= 1) forceCorrectionToCatchBall = CatchBallCorrection;
    Vector2 impulse = forward ? ForwardImpulse : BackwardImpulse;
    float a = impulseForce * r;
    // Carried speed and extraForce are scaled by the impulse too. With impulse (2, 3), r = 1 and
    // impulseForce 5, a standing player gets (10, 15); moving at 4 beforehand adds 0.05 * 4 * 5 =
    // 1 to x before the cap. extraForce is a signed subtraction, so a positive one shifts the hop
    // to screen left whatever the facing.
    v = {forceCorrectionToCatchBall * (impulse.x + CarriedVelocityShare * v.x - extraForce) * a, impulse.y * a};
    // Listeners run before the new velocity is written, so they still see the old one, and a
    // velocity they set on this body is overwritten below.
    onJump();
    previousMoveState = move;
  } else if (previousMoveState != move) {
    // The backward turn is screen left whatever the facing.
    Vector2 turn = !forward ? AirBackward : (facingLeft ? AirForwardLeft : AirForwardRight);
    v = {turn.x, v.y + turn.y};
    previousMoveState = move;
  }
  coolDown = forward ? m_forwardImpulseDelay : m_backImpulseDelay;
  (forward ? m_forwardButtonHeldTimer : m_backButtonHeldTimer) = grounded ? m_maxHoldTime : 0;
  // The cap also shapes air turns: the left-facing forward turn asks for -25 and leaves at -10.
  thisRB2D->SetVelocity(ClampHop(v));
}

void PlayerMotor::DoForwardsState() {
  // The window is opened by a standing hop, 0.2 seconds by default, and set to zero by an air
  // press, so a turn in the air gets no push. The force itself contains the step length, so
  // changing the physics step changes the push's strength.
  if (m_forwardButtonHeldTimer <= 0) return;
  dunkArmMotor.motorSpeed = forwardArmMotorSpeed;
  if (!Grounded() && thisRB2D) thisRB2D->AddForce(ForwardImpulse * force * Time::fixedDeltaTime());
}

void PlayerMotor::DoBackwardsState() {
  if (m_backButtonHeldTimer <= 0) return;
  dunkArmMotor.motorSpeed = forwardArmMotorSpeed;
  if (!Grounded() && thisRB2D) thisRB2D->AddForce(BackwardImpulse * force * Time::fixedDeltaTime());
}

void PlayerMotor::onJump() {
  Del_OnJump.Raise();
  for (auto& leg : legControllers)
    if (leg) leg->OnJump();
  if (playerSFXController) playerSFXController->OnJump();
}

// ---- landing ----

void PlayerMotor::DoLanding() {
  bool grounded = Grounded();
  // Only the change from air to ground counts. The flag starts true, so a player already touching
  // the ground in the first step has no landing.
  if (grounded && !_groundedLastFrame) onLand();
  _groundedLastFrame = Grounded();
}

void PlayerMotor::onLand() {
  Del_OnLand.Raise();
  if (playerSFXController) playerSFXController->OnLand();
  // Cleared before the repeat hop below, so that the next move in either direction counts as new.
  previousMoveState = PreviousMoveState::NoMove_LandedGround;
  GameplayController* gc = GameplayController::Current();
  // A right-facing player with no direction set picks up the buttons still down, for instance
  // after SetCanMove dropped them. Both buttons together mean standing still, which blocks the
  // repeat hop.
  if (!ForwardState && !BackwardState && !facingLeft && gc) {
    float hold = Grounded() ? m_maxHoldTime : 0;
    if (gc->buttonRightIsDown && gc->buttonLeftIsDown) {
      StandStill = true;
      ForwardState = false;
      BackwardState = false;
      m_forwardButtonHeldTimer = hold;
      m_backButtonHeldTimer = hold;
    } else if (gc->buttonRightIsDown) {
      ForwardState = true;
      StandStill = false;
      m_forwardButtonHeldTimer = hold;
    } else if (gc->buttonLeftIsDown) {
      BackwardState = true;
      StandStill = false;
      m_backButtonHeldTimer = hold;
    }
  }
  if (!StandStill && canMove) {
    if (ForwardState) DoForwardImpulseForce();
    // With both directions set, this hop comes second and, if its cool-down is over, replaces the
    // forward one except for the small carried share.
    if (BackwardState) DoBackImpulseForce(0, false);
  }
}

// ---- physics step ----

void PlayerMotor::TickTimers(float tickTime) {
  m_forwardButtonHeldTimer -= tickTime;
  m_backButtonHeldTimer -= tickTime;
  m_backImpulseTimer -= tickTime;
  // Standing on the held ball must not hold the player on it for a whole cool-down.
  if (m_forwardImpulseTimer > BallGroundedForwardDelay && BallGrounded())
    m_forwardImpulseTimer = BallGroundedForwardDelay;
  m_forwardImpulseTimer -= tickTime;
}

void PlayerMotor::FixedUpdate() {
  // Timers go first, so a cool-down that ends in this step already allows the landing hop in
  // DoLanding.
  TickTimers(Time::fixedDeltaTime());
  DoLanding();
  // A holder's arm is driven only while a direction is held; without the ball it is driven
  // whenever the player can move. After a score it stays off.
  if (DunkArmHinge) DunkArmHinge->SetUseMotor(!Scored && (ForwardState || BackwardState || (!hasBall && canMove)));
  if (ForwardState) DoForwardsState();
  if (BackwardState) DoBackwardsState();
  if (chargingThrow) ChargeThrowStep();
  // Above the court nothing is under the player: contacts whose exits were missed go.
  if (thisRB2D && thisRB2D->position().y > 0) groundContacts = 0;
}

// ---- contacts ----

Vector2 PlayerMotor::CapContactSpeed(Vector2 v, float limit) {
  // With limit 12, (16, 8) becomes (12, 2): the excess share is 4 / 16 = 0.25 and y is multiplied
  // by it. The second check works on the x already changed. A limit of zero or more keeps the
  // divisor away from zero.
  if (std::fabs(v.x) > limit) v = {Mathf::Sign(v.x) * limit, std::fabs((std::fabs(v.x) - limit) / v.x) * v.y};
  if (std::fabs(v.y) > limit) v = {std::fabs((std::fabs(v.y) - limit) / v.y) * v.x, Mathf::Sign(v.y) * limit};
  return v;
}

void PlayerMotor::OnCollisionEnter2D(const Collision2D& c) {
  if (c.CompareTag("Ground")) {
    // Contacts are counted, not flagged, so leaving one ground collider while still touching
    // another keeps the player standing.
    IncreaseGroundedCount();
  } else if (c.CompareTag("Ball")) {
    if (c.rigidbody) c.rigidbody->AddForce({0, BallKickUp}, ForceMode2D::Impulse);
  } else if (IsOtherPlayer(c) && thisRB2D) {
    thisRB2D->SetVelocity(CapContactSpeed(thisRB2D->velocity(), maxSpeed));
  }
}

void PlayerMotor::OnCollisionExit2D(const Collision2D& c) {
  if (c.CompareTag("Ground")) DecreaseGroundedCount();
}

void PlayerMotor::DecreaseGroundedCount() {
  if (groundContacts > 0) --groundContacts;
}

// ---- ball, limbs, match ----

BasketBallController* PlayerMotor::ballRef() const {
  GameplayController* gc = GameplayController::Current();
  return gc ? gc->ballRef.get() : nullptr;
}

bool PlayerMotor::BallGrounded() const {
  // A loose ball does not count, even if the player is on top of it.
  BasketBallController* b = hasBall ? ballRef() : nullptr;
  return b && b->Grounded();
}

ShotType PlayerMotor::GetShotType() const {
  GameplayController* gc = GameplayController::Current();
  return gc ? gc->shotType : ShotType::Normal;
}

void PlayerMotor::OnBallGrabbed(PlayerMotor* newOwner, BasketBallController* ballController) {
  ball = ballController;
  // Set before everything below, since the torque (800 with the ball, 100 without) and the arms'
  // physics both read it.
  hasBall = newOwner == this;
  // A new holder of the user's side becomes the controlled player.
  if (GameplayController* gc = GameplayController::Current(); gc && hasBall && facingLeft != gc->playerLeftTeam)
    if (Transform* actor = transform().parent()) gc->SetPlayerCharacter(&actor->gameObject());
  if (nonDunkArmController)
    nonDunkArmController->BasketBallCollider_OnBallGrabbed(
        newOwner, ballController ? ballController->AttachPoint.get() : nullptr);
  dunkArmMotor.maxMotorTorque = maxArmMotorTorque();
  ApplyDunkArmMotor();
  // A charge froze the arms; a player who lost the ball in it gets them back.
  if (chargingThrow && !hasBall) SetArmsPhysicsActive(true);
  chargingThrow = false;
  if (GameplayController* gc = GameplayController::Current(); gc && gc->gameState == GameState::Playing)
    if (PlayerCharacterSpriteController* look = playerCharacterSpriteController)
      look->FlashPlayer(0.015f, 0.015f, flashColor);
}

void PlayerMotor::OnPlayerScored(NetController* netAnchor) {
  if (dunkArmController) dunkArmController->attachArmToNet(netAnchor);
  if (thisRB2D) {
    Vector2 v = thisRB2D->velocity();
    // The vertical speed is turned round and cut to a fifth: falling at 10 becomes rising at 2.
    // The horizontal speed stays.
    thisRB2D->SetVelocity({v.x, v.y * DunkVerticalShare});
  }
}

SelfCorrection* PlayerMotor::selfCorrection() const {
  Transform* actor = transform().parent();
  GameObject& top = actor ? actor->gameObject() : gameObject();
  return top.GetComponentInChildren<SelfCorrection>(true);
}

void PlayerMotor::Dizzy() {
  // Raised before the check, so listeners hear of every hit, while a hit on a dizzy player neither
  // adds torque nor lengthens the spell.
  Del_OnStunned.Raise();
  if (_dizzy) return;
  if (SelfCorrection* sc = selfCorrection()) sc->ApplyForce = false;
  Upright = false;
  Invoke("StopDizzy", DizzySeconds);
  if (thisRB2D) thisRB2D->AddTorque(DizzyTorque);
  _dizzy = true;
}

void PlayerMotor::StopDizzy() {
  if (SelfCorrection* sc = selfCorrection()) sc->ApplyForce = true;
  Upright = true;
  _dizzy = false;
}

void PlayerMotor::SetArmsPhysicsActive(bool active) {
  // Without the ball the arms are on whatever `active` says, so only a holder's arms can be
  // frozen.
  bool on = !hasBall || active;
  auto apply = [on](Rigidbody2D* rb, HingeJoint2D* hinge, Vector3 start) {
    if (rb) {
      rb->SetSimulated(on);
      // Spin is cleared on both switches, so an arm does not resume its old swing when it comes
      // back.
      rb->SetAngularVelocity(0);
    }
    if (hinge) {
      hinge->SetEnabled(on);
      hinge->transform().SetLocalPosition(start);
    }
  };
  apply(_dunkArmRB, DunkArmHinge, _ballArmStartPosition);
  apply(_nonDunkArmRB, NonDunkArmHinge, _backArmStartPosition);
}

bool PlayerMotor::CheckHasBallForPhysics() {
  if (hasBall) return true;
  // More than a query: a player without the ball gets the arms back in the physics as a side
  // effect.
  SetArmsPhysicsActive(true);
  return hasBall;
}

}  // namespace slamvik
