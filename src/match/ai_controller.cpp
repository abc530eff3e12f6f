#include "src/match/ai_controller.h"

#include <algorithm>
#include <cmath>

#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/match/team_ai_controller.h"

namespace slamvik {

namespace {
int PlayersPerTeam() {
  GameplayController* gc = GameplayController::i;
  return gc && gc->gameDetails ? gc->gameDetails->PlayersPerTeam() : 1;
}
float TargetX(const Ref<GameObject>& target) { return target ? target->transform().position().x : 0.0f; }
}  // namespace

void AI_Controller::Awake() {
  if (!Motor) Motor = gameObject().GetComponentInChildren<PlayerMotor>(true);
  if (Motor && !AIBody) AIBody = &Motor->gameObject();
}

void AI_Controller::Start() {
  GameplayController* gc = GameplayController::i;
  if (gc && !teamAIController) teamAIController = gc->teamAIController;
  if (TeamAIController* team = teamAIController) {
    auto& list = team->playerAIControllers;
    if (std::none_of(list.begin(), list.end(), [this](const Ref<AI_Controller>& c) { return c.get() == this; }))
      list.emplace_back(this);
  }
  FindBall();
  if (gc && FacingLeft()) gc->activeAITeamPlayer = this;
}

// Nothing decides presses yet, so a player handed to the computer must not keep hopping on
// the user's last press.
void AI_Controller::OnEnable() {
  if (PlayerMotor* m = Motor) {
    m->PlayerController_OnButtonChange(false, false);
    m->PlayerController_OnButtonChange(true, false);
  }
}

bool AI_Controller::FacingLeft() const {
  if (PlayerMotor* m = Motor) return m->facingLeft;
  return transform().localScale().x < 0;
}

void AI_Controller::SetZoningDetails(int playerCount) {
  zonePositionX = transform().position().x;
  zoneRadius = RHSNetThresholdx / static_cast<float>(playerCount > 0 ? playerCount : 1);
}

void AI_Controller::FindBall() {
  GameplayController* gc = GameplayController::i;
  _ballController = gc ? gc->ballRef.get() : nullptr;
  BallRef = _ballController ? &_ballController->gameObject() : nullptr;
}

bool AI_Controller::GameActive() const {
  GameplayController* gc = GameplayController::i;
  return _ballController && gc && gc->gameState != GameState::Ended;
}

bool AI_Controller::BallHeldByMyTeam() const {
  BasketBallController* ball = _ballController;
  return ball && ball->BallHeldByMyTeam(FacingLeft());
}

AIDistanceToNet AI_Controller::CheckPlayerPosAndUpdateRegion() {
  GameplayController* gc = GameplayController::i;
  if (!gc || !AIBody) return aiDistanceToNet;
  bool left = FacingLeft();
  facingLeftFactor = left ? -1.0f : 1.0f;
  netPos_X = TargetX(left ? gc->leftNetTarget : gc->rightNetTarget) * facingLeftFactor;
  regionDeciderToNet = netPos_X - AIBody->transform().position().x * facingLeftFactor;
  DistanceToNet region = ClassifyDistanceToNet(regionDeciderToNet, closeRegionTreshold, farRegionTreshold,
                                               CourtRegionScale(PlayersPerTeam()), ToDistanceToNet(aiDistanceToNet));
  aiDistanceToNet = static_cast<AIDistanceToNet>(region);
  return aiDistanceToNet;
}

PlayerZoneForPoints AI_Controller::CheckPlayerPosAndUpdateScoreZone_AI() {
  GameplayController* gc = GameplayController::i;
  if (!gc || !AIBody) return aiPlayerZoneForPoints;
  float d = std::fabs(TargetX(gc->leftNetTarget) - AIBody->transform().position().x);
  aiPlayerZoneForPoints = d > threePointLinex3 / CourtRegionScale(PlayersPerTeam()) ? PlayerZoneForPoints::TriplePoinsArea
                                                                                    : PlayerZoneForPoints::DoublePointsArea;
  return aiPlayerZoneForPoints;
}

}  // namespace slamvik
