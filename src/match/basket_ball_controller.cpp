/*
 * Runs the ball through its life: loose, held, thrown and scored. A grab parents the ball to a
 * hand and removes its rigidbody; a throw or a basket detaches it, gives it a body again and sets
 * a velocity. Owner, _lastHolder, _grabTimer and the scored flag carry the state between these
 * steps, and the physics callbacks and per-step updates read them. Possession changes, baskets and
 * misses are passed on to the match controller and to listeners. Work due later, such as turning
 * collisions back on or stopping the spin, goes through calls registered by name.
 */
#include "src/match/basket_ball_controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"
#include "src/match/ai_controller.h"
#include "src/match/ballistic_trajectory.h"
#include "src/match/net_controller.h"
#include "src/match/non_dunk_arm_controller.h"
#include "src/match/player_controller.h"
#include "src/presentation/ball_flash.h"
#include "src/presentation/ball_sfx_controller.h"
#include "src/presentation/coin_marker_controller.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/player.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
constexpr float DropAfterBasketSpeed = 9.0f;
constexpr float GrabTweenSeconds = 0.3f;
constexpr float StartGrabTimer = 0.03f;
constexpr float EnableCollisionsSeconds = 0.15f;
constexpr float SpinSeconds = 4.0f;
// Degrees per fixed step, as is the left-facing value below; FixedUpdate adds them to the z angle.
constexpr float RightThrowSpin = 2.0f;  // added to ballSpinAmount after a right-facing throw
constexpr float LeftThrowSpin = -10.0f;
// Above this height FixedUpdate clears the grounded flag, whatever the last contact reported.
constexpr float GroundedBelowHeight = -2.0f;
constexpr float BodyExitSlowdown = 5.0f;
// Upper limit on how far a deviation can spread the aim point, whatever grouping the caller
// passes.
constexpr float MaxGrouping = 2.0f;
constexpr float UnderNetDepth = -1.0f, UnderNetDepthSeconds = 0.03f, UnderNetHoopSeconds = 0.65f;
constexpr float UnderNetUp = 11.5f;

// May be null, so callers test the result before each use.
GameplayController* Match() { return GameplayController::Current(); }

OfflineProfileData* Profile() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData.get() : nullptr;
}

// NormalNonManipulated counts too: its aim point is left alone, but its launch speed still depends
// on the charge.
bool Jittered(ShotDeviation d) { return d != ShotDeviation::NoDeviation; }
}  // namespace

// Invoke and CancelInvoke find these calls by name, so the strings here must match the ones used
// in DetachFromAll and ThrowAtTarget.
BasketBallController::BasketBallController() {
  RegisterCall("EnableHeadBodyCollisions", [this] { EnableHeadBodyCollisions(); });
  RegisterCall("EnableOwnTeamHeadBodyCollisions", [this] { EnableOwnTeamHeadBodyCollisions(); });
  RegisterCall("StopSpin", [this] { isThrowSpinAllowed = false; });
}

void BasketBallController::Start() {
  SetActiveHeadBodyCollisions(false);
  // Blocks grabs for the first moments, since a grab is refused while this timer is above zero.
  _grabTimer = StartGrabTimer;
  scored = false;
  if (!ballCollider2D) ballCollider2D = GetComponent<Collider2D>();
  // A held ball has no body, so one is made only when nobody owns the ball yet.
  if (!Owner) GetRigidbody2D();
  positionDelta = 0;
  // Seeds the position so that the first positionDelta doesn't measure a jump from an old or
  // default point.
  _lastFramePosition = transform().position();
  if (!ballRenderer) ballRenderer = GetComponentInChildren<SpriteRenderer>();
  OfflineProfileData* profile = Profile();
  SpriteManager* sprites = SpriteManager::HasCurrent() ? SpriteManager::Current() : nullptr;
  // Without a profile, a match ball or a matching sprite, the renderer keeps the sprite it already
  // has.
  if (profile && profile->matchBall && sprites && ballRenderer)
    if (auto sprite = sprites->GetBasketballSprite(profile->matchBall->ShortCode)) ballRenderer->SetSprite(sprite);
  // The golden ball's shine comes with the ball's effects.
}

// ---- possession ----

Rigidbody2D* BasketBallController::GetRigidbody2D() {
  // Reuses the body if there is one and adds one otherwise, since a grab destroys it. Continuous
  // detection keeps a fast ball from passing through thin colliders between two steps. The result
  // is cached in rb2d, which is null while the ball is held.
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (!body) body = gameObject().AddComponent<Rigidbody2D>();
  body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  rb2d = body;
  return body;
}

// Returns false and changes nothing when the player already owns the ball, a basket has been
// scored or the grab timer is still running. Otherwise it settles the statistics against the old
// owner first, then switches ownership, and raises the callback last, when the ball is already
// attached.
bool BasketBallController::BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwner, GameObject* hand) {
  if (!newOwner || !hand || Owner.get() == newOwner) return false;
  if (scored || _grabTimer > 0) return false;
  GameplayController* gc = Match();
  // Ends tweens still running on the ball, which would otherwise compete with the move into the
  // hand below.
  MotionTweens::Kill(&gameObject());
  ballGrabTime = 0;
  // Restarts the lockout, so another player can't take the ball straight back until _ballGrabTimer
  // has run out.
  _grabTimer = _ballGrabTimer;
  SetActiveHeadBodyCollisions(true);
  if (auto* flash = GetComponent<BallFlash>()) flash->FlashBall(flastDuration, flashSpeed, flashColor);
  if (gc) gc->SetLastPlayerID(newOwner->playerID ? newOwner->playerID->Id : -1);

  // Taken before Owner is overwritten; it decides between a tackle and a catch, and whether this
  // is a steal.
  PlayerMotor* old = Owner;
  const bool newOnLeft = !newOwner->facingLeft;
  // Only a change of facing side is a steal. Taking the ball from a player of the same side still
  // reports a tackle, but no steal.
  const bool steal = old && old->facingLeft != newOwner->facingLeft;
  auto* sfx = GetComponent<BallSFXController>();
  if (old) {
    // The old owner is told with a null ball that it has lost possession, before the new owner
    // gets the ball itself.
    old->OnBallGrabbed(newOwner, nullptr);
    if (gc) {
      gc->OnTackled();
      if (steal) gc->AddBallSteal(newOnLeft);
    }
  } else {
    if (sfx) sfx->BasketBallController_OnBallGrabWitoutOwnerConfirmed();
    if (gc) {
      gc->OnBallCatch();
      // The last player to release the ball decides the statistic: the same player again is a
      // rebound, a player facing the same way is a pass, and a player facing the other way counts
      // as neither.
      if (PlayerMotor* last = _lastHolder) {
        if (last == newOwner)
          gc->AddRebound(newOnLeft);
        else if (last->facingLeft == newOwner->facingLeft)
          gc->AddPass(newOnLeft);
      }
    }
  }
  if (gc && gc->particleController)
    gc->particleController->EmitBallSteal(1, transform().position(), Quaternion::identity());

  Owner = newOwner;
  AttachPoint = hand;
  newOwner->OnBallGrabbed(newOwner, this);
  if (steal && sfx) sfx->BasketBallController_OnBallGrabConfirmed();

  // A held ball follows the hand through its parent instead of physics. Clearing rb2d also makes
  // FixedUpdate and the contact handlers skip their velocity changes.
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) Destroy(body);
  rb2d = nullptr;
  // Keeps the world position when the parent changes, so the tween below can glide the ball to the
  // hand instead of snapping it there.
  transform().SetParent(&hand->transform(), true);
  MotionTweens::MoveLocal(transform(), Vector3::zero(), GrabTweenSeconds);
  Del_OnBallGrabbed.Raise(newOwner);
  return true;
}

// Releases the ball without giving it a body or a velocity; the caller does that next. The head
// and body collisions come back after a short delay, so the ball can first leave the player.
void BasketBallController::DetachFromAll() {
  // Recorded only when there is an owner, so detaching a loose ball keeps the earlier holder for
  // the rebound and pass check.
  if (Owner) _lastHolder = Owner;
  Owner = nullptr;
  AttachPoint = nullptr;
  transform().SetParent(nullptr, true);
  ballGrabTime = 0;
  _grabTimer = _ballGrabTimer;
  Invoke("EnableHeadBodyCollisions", EnableCollisionsSeconds);
}

// False for a loose ball, whichever side asks.
bool BasketBallController::BallHeldByMyTeam(bool facingLeft) const {
  PlayerMotor* holder = Owner;
  return holder && holder->facingLeft == facingLeft;
}

InPlayTeam BasketBallController::GetCurrentTeamHolder() const {
  PlayerMotor* holder = Owner;
  if (!holder) return InPlayTeam::None;
  // The side is the opposite of the facing: a player who faces left belongs to the right team.
  return holder->facingLeft ? InPlayTeam::Right : InPlayTeam::Left;
}

// ---- throwing ----

void BasketBallController::ThrowAtTarget(Vector2 target, float grouping, float charge, ShotDeviation deviation,
                                         float ballThrowAngleMax, bool facingLeft) {
  GameplayController* gc = Match();
  // Listeners and the match are told while Owner is still set, because DetachFromAll clears it.
  if (PlayerMotor* thrower = Owner) {
    Del_OnBallThrown.Raise(thrower);
    if (gc) {
      auto* arm = thrower->GetComponentInParent<NonDunkArmController>();
      gc->BallHasThrown(arm ? &arm->gameObject() : &thrower->gameObject());
    }
  }
  DetachFromAll();
  // Must follow DetachFromAll, which stores the thrower in _lastHolder; this call picks the team
  // from that field.
  SetBallOwnTeamHeadBodyCollisions(true);
  Invoke("EnableOwnTeamHeadBodyCollisions", delayTimeForEnableOwnTeamHeadBodyCollisions);

  // With grouping 3, g is 2. For a target at (10, 5), a short shot lands x in 8 to 12 with y at 3,
  // a normal one spreads both axes by 2, and a long one gives x from 12 to 12.4 and y from 7 to
  // 7.2.
  const float g = std::fmin(grouping, MaxGrouping);
  switch (deviation) {
    case ShotDeviation::ShortRandomized:
      target = {Random::Range(target.x - g, target.x + g), target.y - g};
      break;
    case ShotDeviation::NormalRandomized:
      target = {Random::Range(target.x - g, target.x + g), Random::Range(target.y - g, target.y + g)};
      break;
    case ShotDeviation::LongRandomized:
      target = {Random::Range(target.x + g, target.x + 1.2f * g), Random::Range(target.y + g, target.y + 1.1f * g)};
      break;
    case ShotDeviation::NoDeviation:
    case ShotDeviation::NormalNonManipulated:
      break;
  }
  maxThrowAngle = ballThrowAngleMax;
  Vector3 from = transform().position();
  Vector3 v = Brendor::Physics::BallisticTrajectory::HitTargetByAngle({from.x, from.y, 0}, {target.x, target.y, 0},
                                                                      ThrowGravity, maxThrowAngle);
  // The charge scales a deviating shot between 0.775 of the solved speed (charge 0.1 or less) and
  // the full speed (charge 1 or more). A shot without deviation keeps the exact solution.
  const float c = Mathf::Clamp(charge, 0.1f, 1.0f);
  if (Jittered(deviation)) v = v * (0.75f + 0.25f * c);
  Vector2 launch{v.x, v.y};
  // The zero vector means no trajectory was found. Scaling leaves it zero, so this test still
  // holds after the line above.
  if (v == Vector3::zero()) launch = FallbackVelocity(facingLeft, c);
  Rigidbody2D* body = GetRigidbody2D();
  body->SetVelocity(launch);
  isThrowSpinAllowed = true;
  // Drops the stop left over from an earlier throw. Otherwise a throw 3 seconds after the last one
  // would lose its spin after 1 second instead of 4.
  CancelInvoke("StopSpin");
  Invoke("StopSpin", SpinSeconds);
  userIsTheOneWhoThrewTheBall = !facingLeft;
  // Arms the miss check: the next ground contact without a basket counts as a miss.
  ballIsThrown = true;
}

// No trajectory reaches an aim point above the launch line: the thrower stands under the
// basket or the aim is too steep.
Vector2 BasketBallController::FallbackVelocity(bool facingLeft, float c) {
  // Left-facing throws use the AI player's height h and its distance value r; the sideways speed
  // is never to the right. With h = -1, r = 4 and c = 1 the result is (-2, 12). Without an AI
  // player both are 0, which gives a purely upward 2 * c. Other throws also start the under-net
  // sequence as a side effect.
  GameplayController* gc = Match();
  if (facingLeft) {
    AI_Controller* ai = gc ? gc->activeAITeamPlayer.get() : nullptr;
    float h = ai && ai->AIBody ? ai->AIBody->transform().position().y : 0.0f;
    float r = ai ? std::fabs(ai->regionDeciderToNet) : 0.0f;
    if (h < -0.5f) return {-0.5f * r, c * (11 - h)};
    if (h < 0.5f) return {-0.3f * r, c * (2 - h)};
    return {-0.1f * r, c * (5 - h)};
  }
  UnderNetShot();
  PlayerController* user = gc ? gc->activeUserTeamPlayer.get() : nullptr;
  return {user ? user->regionDeciderToNet : 0.0f, c * UnderNetUp};
}

// The ball passes in front of the hoop on its way up, then the hoop comes back and the
// basket forgets the bottom trigger the ball touched from below.
void BasketBallController::UnderNetShot() {
  GameplayController* gc = Match();
  NetController* net = gc && gc->rightNetTarget ? gc->rightNetTarget->GetComponentInParent<NetController>() : nullptr;
  // Only the local z changes, so the ball's path in the 2D physics plane stays as launched.
  MotionTweens::MoveLocalZ(transform(), UnderNetDepth, UnderNetDepthSeconds);
  if (net && net->hoopAnchor) net->hoopAnchor->SetActive(false);
  Ref<NetController> netRef = net;
  Ref<GameObject> self = &gameObject();
  // Runs after this method has returned, so it holds references and tests each one before use
  // instead of relying on raw pointers.
  ValueTweens::DelayedCall(UnderNetHoopSeconds, [self, netRef] {
    if (GameObject* ball = self) MotionTweens::MoveLocalZ(ball->transform(), 0, UnderNetDepthSeconds);
    if (NetController* n = netRef) {
      if (n->hoopAnchor) n->hoopAnchor->SetActive(true);
      n->UnderNetShooting();
    }
  });
}

Vector2 BasketBallController::GetAccuracyOffset(Vector2 target, float grouping) const {
  Vector2 at = transform().position();
  // The spread grows by half a unit for each unit of distance beyond 10 and shrinks below it. At
  // distance 12 with grouping 0.5, r is 1.5 and the offset is 0.75 to 1.5 long; at distance 5 with
  // grouping 1, the sum is -1.5 and r is held at 0.05.
  float r = Mathf::Clamp(((at - target).magnitude() - 10) * 0.5f + grouping, 0.05f, 2.0f);
  float length = Random::Range(r / 2, r);
  // The wider x range makes the offset lean towards the horizontal. A direction too short to
  // normalize gives no offset at all.
  Vector2 dir{Random::Range(-1.5f, 1.5f), Random::Range(-1.0f, 1.0f)};
  dir = dir.magnitude() < 0.00001f ? Vector2::zero() : dir.normalized();
  return dir * length;
}

// Looks along the current velocity in a straight line, without the curve that gravity adds.
// Returns the hit point on ground, wall, net or backboard, and the ball's own position when it is
// nearly still or the ray meets something else. Without a body it returns the last result.
Vector2 BasketBallController::BallDestinationCalculator() {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (!body) return tempDestPoint;
  direction = body->velocity();
  tempDestPoint = body->position();
  if (direction.magnitude() < 1e-6f) return tempDestPoint;
  RaycastHit2D hit = PhysicsWorld2D::Get().Raycast(tempDestPoint, direction.normalized());
  if (hit && hit.collider) {
    GameObject& other = hit.collider->gameObject();
    if (other.CompareTag("Ground") || other.CompareTag("Wall") || other.CompareTag("Net") ||
        other.CompareTag("Backboard"))
      tempDestPoint = hit.point;
  }
  return tempDestPoint;
}

// ---- baskets ----

void BasketBallController::OnScored(NetController* netReference) {
  // Has to come before scored is set, since the switch does nothing afterwards. The ball therefore
  // goes on ignoring heads and bodies while it drops, even when the delayed call from
  // DetachFromAll runs.
  SetActiveHeadBodyCollisions(true);
  scored = true;
  bool leftFacing = netReference && netReference->GetFacingLeft();
  GameplayController* gc = Match();
  // A ball that still has an owner at the basket is a dunk; a loose one is a throw. This must be
  // read before DetachFromAll clears the owner.
  if (PlayerMotor* dunker = Owner) {
    dunker->OnPlayerScored(netReference);
    // In game type 3 OnDunkScore is skipped as a whole: no coins, no dunk callback and no basket
    // report to the match from here.
    if (!gc || gc->gameType != 3) OnDunkScore(dunker);
  } else {
    OnThrowScore(leftFacing);
  }
  Del_OnScored.Raise(leftFacing);
  DetachFromAll();
  // Detaching leaves a dunked ball without a body, so one is fetched or added before it is sent
  // straight down.
  GetRigidbody2D()->SetVelocity({0, -DropAfterBasketSpeed});
}

// Every dunk raises its callback and the match's basket callback; only the coins need a
// match ball that drops some.
void BasketBallController::OnDunkScore(PlayerMotor* motor) {
  GameplayController* gc = Match();
  // A null motor stands for the active user player; if there is none either, nothing is raised.
  if (!motor && gc && gc->activeUserTeamPlayer) motor = gc->activeUserTeamPlayer->Motor;
  if (!motor) return;
  OfflineProfileData* profile = Profile();
  // A missing particle prefab skips the whole coin step, the profile's coins included.
  if (profile && profile->matchBall && profile->matchBall->ReleaseCoinsOnDunk > 0 && coinSpawnParticles) {
    int coins = profile->matchBall->ReleaseCoinsOnDunk;
    Instantiate(*coinSpawnParticles, transform().position(), Quaternion::identity());
    if (gc) {
      CoinMarkerController* marker = motor->facingLeft ? gc->rightCoinMarker.get() : gc->leftCoinMarker.get();
      if (marker) marker->ShowCoinMarker(coins);
    }
    // Both sides see their coin marker, but only a dunk by a right-facing player adds to the
    // profile.
    if (!motor->facingLeft) profile->AddCoins(coins);
  }
  Del_OnDunkScore.Raise(motor);
  if (gc) gc->OnScored(true, 0);
}

void BasketBallController::OnThrowScore(bool leftFacingTeam) {
  Del_OnThrowScore.Raise(leftFacingTeam);
  if (GameplayController* gc = Match()) gc->OnScored(false, 0);
}

void BasketBallController::OnThrowMiss(bool leftFacingTeam) {
  Del_OnThrowMiss.Raise(leftFacingTeam);
  if (GameplayController* gc = Match()) gc->OnThrowMissed();
}

// The flag is cleared on each call, so later bounces of the same throw can't report a second miss.
// After a basket it is cleared without a report.
void BasketBallController::CheckForMiss() {
  if (ballIsThrown && !scored) OnThrowMiss(true);
  ballIsThrown = false;
}

// ---- collision switches ----

void BasketBallController::SetActiveHeadBodyCollisions(bool active) {
  // After a basket the layer pairs keep their setting until scored is cleared.
  if (scored) return;
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  // The argument means ignore: true lets the ball pass through bodies and heads, false makes them
  // collide again.
  world.IgnoreLayerCollision(layerBall, layerBody, active);
  world.IgnoreLayerCollision(layerBall, layerHead, active);
}

// Ignores, or with false restores, contacts between the ball and the team of the last holder, pair
// by pair. This works apart from the layer switch above, so teammates can stay passable after the
// layers collide again. Does nothing without a match, a last holder or a ball collider.
void BasketBallController::SetBallOwnTeamHeadBodyCollisions(bool isNotColliding) {
  GameplayController* gc = Match();
  PlayerMotor* last = _lastHolder;
  Collider2D* own = ballCollider2D ? ballCollider2D.get() : GetComponent<Collider2D>();
  if (!gc || !last || !own) return;
  PhysicsWorld2D& world = PhysicsWorld2D::Get();
  // Every head and body shape of the rig, the shoulders too: a throw from a standing player
  // would otherwise strike its own shoulders once the layers collide again.
  for (const auto& actor : last->facingLeft ? gc->_opponentplayableTeamGoList : gc->_playableTeamGoList) {
    if (!actor) continue;
    for (Collider2D* part : actor->GetComponentsInChildren<Collider2D>(true)) {
      const int layer = part->gameObject().layer();
      if (layer == layerBody || layer == layerHead) world.IgnoreCollision(own, part, isNotColliding);
    }
  }
}

// ---- steps and contacts ----

void BasketBallController::SetFreeVelocity(Vector2 v) {
  // Does nothing while the ball is held, because rb2d is null then.
  if (Rigidbody2D* body = rb2d) body->SetVelocity(v);
}

void BasketBallController::FixedUpdate() {
  Rigidbody2D* body = rb2d;
  if (!Owner && body) {
    Vector2 v = body->velocity();
    if (v.x > maxSpeed) v = {maxSpeed, (v.x - maxSpeed) / v.x * v.y};
    if (v.y > maxSpeed) v = {(v.y - maxSpeed) / v.y * v.x, maxSpeed};
    if (v != body->velocity()) SetFreeVelocity(v);
  }
  if (isThrowSpinAllowed) {
    Vector3 e = transform().localEulerAngles();
    // Applied per fixed step until StopSpin clears the flag. It turns the transform only and
    // leaves the flight velocity alone.
    float spin = userIsTheOneWhoThrewTheBall ? ballSpinAmount + RightThrowSpin : LeftThrowSpin;
    transform().SetLocalEulerAngles({e.x, e.y, e.z + spin});
  }
  // A held ball has no body and so never counts as grounded. A loose one keeps the flag only at or
  // below the height limit.
  if (!body || body->position().y > GroundedBelowHeight) grounded = false;
  Vector2 at = transform().position();
  // Distance covered since the previous fixed step, measured for held and loose balls alike.
  positionDelta = (at - _lastFramePosition).magnitude();
  _lastFramePosition = at;
}

void BasketBallController::Update() {
  Vector3 s = transform().localScale();
  // A zero z scale would flatten the transform so that it can't be inverted; x and y stay as they
  // are.
  if (s.z == 0) transform().SetLocalScale({s.x, s.y, 0.1f});
  GameplayController* gc = Match();
  if (gc && gc->particleController)
    gc->particleController->EmitOnStartThrow(1, transform().position(), Quaternion::identity());
  // Counts down in frame time and may end slightly below zero, which the grab test treats as
  // expired.
  if (_grabTimer > 0) _grabTimer -= Time::deltaTime();
}

void BasketBallController::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.CompareTag("Ground")) return;
  // Set before the match is told and the miss check runs, so both already find the ball grounded.
  grounded = true;
  if (GameplayController* gc = Match()) gc->BuzzerBallGrounded();
  CheckForMiss();
}

void BasketBallController::OnCollisionExit2D(const Collision2D& c) {
  if (c.CompareTag("Ground")) {
    grounded = false;
  } else if (c.CompareTag("Body")) {
    // Leaving a body keeps a fifth of the speed and the same direction: (10, 5) becomes (2, 1).
    if (Rigidbody2D* body = rb2d) SetFreeVelocity(body->velocity() / BodyExitSlowdown);
  }
}

// ---- other ----

void BasketBallController::SetRandomBallPositionAfterAppLoseFocus() {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (!Owner || !body) return;
  body->SetVelocity({static_cast<float>(Random::Range(-5, -1)), static_cast<float>(Random::Range(-3, 10))});
}

void BasketBallController::DropCoins(bool player2) {
  OfflineProfileData* profile = Profile();
  // Without a profile or a match ball the count is 0, and the routine ends without dropping a
  // coin.
  int count = profile && profile->matchBall ? profile->matchBall->ReleaseCoinsOnDunk : 0;
  StartRoutine(DropCoins(count, player2));
}

// The coins' flight to the team's counter comes with the pickup coins.
Routine BasketBallController::DropCoins(int count, bool) {
  for (int k = 0; k < count && coinDropPrefab; ++k) {
    // Kept across the wait below, so the push starts from the coin's own spawn point even if the
    // ball has moved on.
    Vector3 at = transform().position() + Vector3{Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f), 0};
    GameObject* coin = Instantiate(*coinDropPrefab, at, Quaternion::identity());
    Ref<GameObject> coinRef = coin;
    // Spaces the coins a tenth of a second apart and delays each push by as much. The coin may be
    // gone by then, so its reference is tested afterwards.
    co_await WaitForSeconds{0.1f};
    if (GameObject* c = coinRef)
      if (auto* body = c->GetComponent<Rigidbody>()) body->AddExplosionForce(20, at, 3, 10, ForceMode::Impulse);
  }
}

void BasketBallController::CoinCollected() {
  if (OfflineProfileData* profile = Profile()) profile->AddCoins(1);
}

}  // namespace slamvik
