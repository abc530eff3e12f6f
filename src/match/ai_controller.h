#pragma once
// The computer control of one player, on the actor: every player of the computer's side, and
// the user's team-mates while the user controls another player. The match enables it exactly
// when the player's user control is off.
//
// So far it holds what the match, the motor and the ball read of it: its zone on the court,
// the ball it follows, and the region and scoring zone of its player. It presses nothing yet:
// the decisions (hops towards the ball or the basket, when to throw and release) come with the
// computer opponents; until then an enabled computer control keeps its player's directions
// released.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/match/match_types.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketBallController;
class PlayerMotor;
class TeamAIController;

class AI_Controller final : public Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // The spawner, before the start: the zone is centred on the actor's x, its radius the
  // court's half length over the players per side.
  void SetZoningDetails(int playerCount);
  // Follows the match's current ball.
  void FindBall();
  // The ball is known and the match has not ended.
  bool GameActive() const;
  bool BallHeldByMyTeam() const;
  float GetAILevel() const { return AISkillLevel; }

  // The region by the distance to the basket this player attacks (the left one when it faces
  // left); a distance exactly on a bound keeps the last region.
  AIDistanceToNet CheckPlayerPosAndUpdateRegion();
  // Beyond the three-point distance from the left basket: TriplePoinsArea.
  PlayerZoneForPoints CheckPlayerPosAndUpdateScoreZone_AI();

  Ref<PlayerMotor> Motor;     // found among the children
  Ref<GameObject> AIBody;     // the motor's object
  Ref<GameObject> BallRef;
  Ref<BasketBallController> _ballController;
  Ref<TeamAIController> teamAIController;
  float AISkillLevel = 1;
  float RHSNetThresholdx = 16;
  float zonePositionX = 0, zoneRadius = 0;
  AIDistanceToNet aiDistanceToNet = AIDistanceToNet::Center;
  float regionDeciderToNet = 0.3f;
  float closeRegionTreshold = 7.9f, farRegionTreshold = 16.1f;
  float facingLeftFactor = -1;
  float netPos_X = 0;
  PlayerZoneForPoints aiPlayerZoneForPoints = PlayerZoneForPoints::DoublePointsArea;
  float threePointLinex3 = 8;

 private:
  bool FacingLeft() const;
};

}  // namespace slamvik
