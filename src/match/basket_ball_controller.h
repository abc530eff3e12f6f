#pragma once
// The match ball, one at a time: spawned at every kick-off and destroyed when the play is
// cleared; the match keeps it in GameplayController::ballRef. It decides possession (a hand
// that touches it takes it, whoever held it, once the grab cool-down is over), counts
// steals, passes and rebounds, flies to an aim point along the solved trajectory when a
// player throws, and tells the players and the match when a basket is scored with it (a dunk
// while held, a throw otherwise) or when a thrown ball lands without scoring.
//
// States: free, held (no body of its own, parented to the holder's hand, ignoring the player
// layers), in flight (free with ballIsThrown), scored (for good: it cannot be grabbed again).
// Grabs and contacts arrive after the physics step; throws from the thrower's frame or step.
//
// Units: world units, seconds, degrees; velocities in units per second.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/profile/match_types.h"
#include "src/slamvik.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class NetController;

class BasketBallController final : public Component {
 public:
  // Gravity the throw is solved for: the physics world's standard gravity.
  static constexpr Vector3 ThrowGravity{0, -9.81f, 0};

  BasketBallController();
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

  // ---- possession and throwing ----
  // A hand touched the ball: the new holder takes it (from a holder or loose) unless the
  // ball has scored or the grab cool-down runs. True when the ball changed hands.
  bool BasketBallCollider_OnBallGrabbed(PlayerMotor* newOwnerMotor, GameObject* newAttachPoint);
  // Releases the ball and launches it at the target jittered by the deviation (`grouping`
  // units, at most 2), at `ballThrowAngleMax` degrees; below full charge the solved speed is
  // scaled down. Without a solution the fall-back velocities of each side apply.
  void ThrowAtTarget(Vector2 throwTargetPosition, float grouping, float charge, ShotDeviation deviation,
                     float ballThrowAngleMax, bool facingLeft);
  // Releases the ball without launching it; the grab cool-down restarts.
  void DetachFromAll();
  // The ball's body, added (with continuous collision detection) when it has none.
  Rigidbody2D* GetRigidbody2D();
  bool BallHeldByMyTeam(bool facingLeft) const;
  // None when free; Right when the holder faces left, Left otherwise.
  InPlayTeam GetCurrentTeamHolder() const;
  // Where the free ball will land: the first "Ground", "Wall", "Net" or "Backboard" along its
  // velocity, else its position.
  Vector2 BallDestinationCalculator();
  // A random offset for a target, larger for far targets.
  Vector2 GetAccuracyOffset(Vector2 target, float grouping) const;
  void StealFailed(int /*ownerHandling*/, int /*stealerHandling*/) {}

  // ---- baskets (through GameplayController::TryTeamScored) ----
  // A basket with this ball: the dunker hangs on the rim, or the throw is counted; the ball
  // then drops out of the hoop and can never be grabbed again.
  void OnScored(NetController* netReference);
  void OnScored(bool leftFacingTeam) { Del_OnScored.Raise(leftFacingTeam); }
  // The dunk's coins (with a match ball that drops some), Del_OnDunkScore and the match's
  // basket callback. Without a motor, the controlled user player's.
  void OnDunkScore(PlayerMotor* motor);
  void OnThrowScore(bool leftFacingTeam);
  void OnThrowMiss(bool leftFacingTeam);
  void CheckForMiss();

  // ---- collision switches ----
  // Whether the ball ignores the player body and head layers (true = ignored); nothing once
  // it has scored.
  void SetActiveHeadBodyCollisions(bool active);
  void DisableHeadBodyCollisions() { SetActiveHeadBodyCollisions(true); }
  void EnableHeadBodyCollisions() { SetActiveHeadBodyCollisions(false); }
  // Whether the ball ignores the heads and bodies of the last holder's team.
  void SetBallOwnTeamHeadBodyCollisions(bool isNotColliding);
  void DisableOwnTeamHeadBodyCollisions() { SetBallOwnTeamHeadBodyCollisions(true); }
  void EnableOwnTeamHeadBodyCollisions() { SetBallOwnTeamHeadBodyCollisions(false); }

  // ---- other ----
  void OnBallGrabbed(PlayerMotor* motor) { Del_OnBallGrabbed.Raise(motor); }
  void OnBallThrown(PlayerMotor* motor) { Del_OnBallThrown.Raise(motor); }
  // After a long absence: a held ball with a live body gets a random push.
  void SetRandomBallPositionAfterAppLoseFocus();
  void DropCoins(bool player2);
  Routine DropCoins(int count, bool team2);
  void CoinCollected();

  bool Grounded() const { return grounded; }
  float PositionDelta() const { return positionDelta; }
  void SetPositionDelta(float d) { positionDelta = d; }

  Ref<PlayerMotor> Owner;       // current holder, empty when loose
  Ref<GameObject> AttachPoint;  // the holder's hand
  Ref<Collider2D> ballCollider2D;
  float maxThrowAngle = 60;
  std::shared_ptr<const Template> coinSpawnParticles;
  std::shared_ptr<const Template> coinDropPrefab;
  float _ballGrabTimer = 1;  // grab cool-down, seconds
  float _grabTimer = 0;
  bool scored = false;
  float ballGrabTime = 0;
  float speed = 5;
  int layerBall = 10, layerBody = 11, layerHead = 12, layerBirds = 28;
  float delayTimeForEnableOwnTeamHeadBodyCollisions = 0.5f;
  bool Debugging = false;
  Ref<Rigidbody2D> rb2d;
  Vector2 _lastFramePosition;
  GameplayController::Delegate_Motor Del_OnBallThrown, Del_OnDunkScore, Del_OnBallGrabbed;
  GameplayController::Delegate_Bool Del_OnThrowScore, Del_OnThrowMiss, Del_OnScored;
  bool grounded = false;
  Color flashColor{205 / 255.0f, 205 / 255.0f, 205 / 255.0f, 10 / 255.0f};
  float flastDuration = 0.09f;
  float flashSpeed = 0.03f;
  Ref<PlayerMotor> _lastHolder;
  bool ballIsThrown = false;
  float ballSpinAmount = 10;  // degrees per physics step in flight
  float maxSpeed = 20;
  bool userIsTheOneWhoThrewTheBall = true;
  Ref<SpriteRenderer> ballRenderer;
  bool isThrowSpinAllowed = false;
  Vector2 direction;
  Vector2 tempDestPoint;

 private:
  void SetFreeVelocity(Vector2 v);
  Vector2 FallbackVelocity(bool facingLeft, float charge);
  void UnderNetShot();

  float positionDelta = 0;
};

}  // namespace slamvik
