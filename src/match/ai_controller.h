#pragma once
// The computer control of one player, on the actor: every player of the computer's side, and
// the user's team-mates while the user controls another player. The match enables it exactly
// when the player's user control is off.
//
// It presses the motor's own buttons, as the user does, in a rhythm of presses and pauses
// whose lengths come from its skill: without the ball it hops towards the ball inside its zone
// of the court (else back to the zone's centre), with the ball it hops towards the basket it
// attacks, and while in range it starts a throw at intervals set by its play style and
// releases it after a charge time drawn at the start.
//
// The skill (0.1 to maxAISkillLevel) and the style are worked out once, when the player starts
// (at every kick-off and after every basket), from the user's profile (experience, games
// played and won, level), the catalogue player's stats and the current score.
//
// Units: world units and game seconds. Runs in the frame; reads the motor's physics-step
// state (possession, charge timer).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/profile/match_types.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketBallController;
class PlayerController;
class PlayerMotor;
class TeamAIController;

// The screen side of a move press.
enum class JumpSide { Left = 0, Right = 1, NoJump = 2 };

class AI_Controller final : public Component {
 public:
  void Start() override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The spawner, before the start: the zone is centred on the actor's x, its radius the
  // court's half length over the players per side (one side when playerCount < 1).
  void SetZoningDetails(int playerCount);
  // Follows the match's current ball.
  void FindBall();
  // The ball is known and the match has not ended.
  bool GameActive() const;
  bool BallHeldByMyTeam() const;
  // The remembered ball x lies in this player's zone.
  bool BallIsInMyZone() const;
  float GetAILevel() const { return AISkillLevel; }
  void SetNetPositions(float xNetPos, float netHeight);

  // The region by the distance to the basket this player attacks (the left one when it faces
  // left); a distance exactly on a bound keeps the last region.
  AIDistanceToNet CheckPlayerPosAndUpdateRegion();
  // Beyond the three-point distance from the left basket: TriplePoinsArea.
  PlayerZoneForPoints CheckPlayerPosAndUpdateScoreZone_AI();

  // ---- difficulty ----
  // The experience part of the skill for an XP total. From 792 to 950 it rises linearly from
  // 6 to 7, joining the bands on either side.
  static float ExperienceSkillPart(float xp);
  // The stat part of the skill for the mean of the four stats (1 at 50, 7 at 100).
  static float StatSkillPart(float meanStat);
  // The skill from the profile's experience and games and this player's stats and facing,
  // before the clamp: 0.2 x the stat part + 0.8 x the experience part.
  float AdjustAISkillLevel(float currentXP, int gamesPlayed);
  // The skill change from the score at the spawn (computer minus user): a tenth of
  // diff / -AIWiningTreshold once |diff| reaches it, capped at 3 either way; applied to
  // AISkillLevel and clamped.
  void DuringGameSkillBooster(int rightTeamScore, int leftTeamScore);
  // The press and pause ranges for a skill.
  void SetDifficulty(float difficulty);
  // The eight easy and hard timer values from the team holder, or the defaults without one.
  void SetControlTimers();
  // The stored opponent style, else one from the win ratio and level (stored for the run);
  // then the shooting timers. Left-facing players only.
  void CheckAIPlayStyle();
  void SetAIShootingTimers(AIPlayStyle style);
  void SetAIScoringPercentage(float skill, AIPlayStyle style);

  // ---- decisions ----
  // With the ball: hop towards the basket while low and short of its threshold, back off past it.
  void DoHasBall();
  // Without it: towards the ball when it is this player's to chase, else the zone's centre.
  void DoNotHaveBall();
  void MoveTowardsTargetPosition();

  float TempTestFactor = 7.1f;
  Ref<GameObject> rightLegJoint, leftLegJoint;
  bool Debugging = false;
  bool AI_RequireInput = true;
  float downEasyLow = 0.05f, downEasyHigh = 0.1f;
  float downHardLow = 0.2f, downHardHigh = 0.3f;
  float upEasyLow = 0.2f, upEasyHigh = 0.5f;
  float upHardLow = 0.05f, upHardHigh = 0.1f;
  float maxShootingDistance = 17, minShootingDistance = 2;
  float minShootingInterval = 2.3f, maxShootingInterval = 6.6f;
  float throwHoldLow = 0.12f, throwHoldHigh = 1.2f;
  float downLowLimit = 0, downHighLimit = 0;
  float upLowLimit = 0, upHighLimit = 0;
  float AISkillLevel = 1;
  float adjustedAISkillLevel = 0;
  float maxAISkillLevel = 7.1f;
  float aiSkillBoostAmount = 2;
  float gameWinRatioSkillBoostAmount = 3;
  float gameWinRatio = 1;
  float gameWinRatioTreshold = 0.75f;
  float buzzerBeaterShootingTime = 110;
  float buttonDownDuration = 0, buttonUpDuration = 0;
  float shootingIntervalTimer = 0;
  float shootingChargeTimer = 0;
  float nextThrowChargeTime = 0;
  Ref<PlayerMotor> Motor;  // found among the children
  Ref<GameObject> AIBody;  // the motor's object
  bool ShootingLeft = false;
  JumpSide currentJumpSide = JumpSide::NoJump, nextJump = JumpSide::NoJump;
  int scoreDifferenceForAI = 0;
  int AIWiningTreshold = 4;
  float duringGameSkillBoost = 0;
  bool secondHalfAISkillBoost = false;
  Ref<TeamAIController> teamAIController;
  AIPlayStyle aiPlayStyle = AIPlayStyle::NormalShooter;
  float neverShooterMaxPercentage = 0.05f, rareShooterMaxPercentage = 0.1f, normalShooterMaxPercentage = 0.65f,
        oftenShooterMaxPercentage = 0.85f, alwaysShooterMaxPercentage = 1;
  bool usePreDefinedChargeThrowTime = false;
  float preDefinedChargeThrowTime = 1;
  Ref<GameObject> BallRef;
  Ref<BasketBallController> _ballController;
  float _ballPositionX = 0;
  float LHSNetThresholdx = -16, RHSNetThresholdx = 16, NetThresholdy = 3;
  float _targetPositionX = 0;
  float zonePositionX = 0, zoneRadius = 0;
  AIDistanceToNet aiDistanceToNet = AIDistanceToNet::Center;
  float regionDeciderToNet = 0.3f;
  float tempDistOffSet = 1;
  Color gizmoCol;
  float closeRegionTreshold = 7.9f, farRegionTreshold = 16.1f;
  float facingLeftFactor = -1;
  float netPos_X = 0;
  PlayerZoneForPoints aiPlayerZoneForPoints = PlayerZoneForPoints::DoublePointsArea;
  float threePointLinex3 = 8;

 private:
  bool FacingLeft() const;
  float BodyX() const;
  // A press towards the screen side (true: right), recorded as the last move press.
  void Press(bool right);
  // Both directions released.
  void ReleaseBoth();
  void Decide();
  void StartPress();
  bool InShootingRange() const;
  // The match's throw permission for this player's side: the user's cool-down for the
  // user's controlled player, the computer side's for every other.
  bool SideMayThrow() const;
  // The actor is the user's controlled player and the user plays it.
  bool PlaysTheUsersPlayer() const;
  void TickShooting(float dt);

  Ref<PlayerController> userControl_;  // the actor's user control, when it has one
};

}  // namespace slamvik
