#include "app/match_report.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"

namespace slamvik {

void MatchReport::Print(const std::string& line) {
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

namespace {
// Frames a set of players must stand before they are reported standing.
constexpr int StandingFrames = 60;

PlayerMotor* MotorOf(const engine::Ref<GameObject>& player) {
  return player ? player->GetComponentInChildren<PlayerMotor>() : nullptr;
}
}  // namespace

void MatchReport::PrintFinal(const GameplayController& gc, const char* how) {
  if (!gc._playerGOList.empty()) Print("players at the end: " + PlayersLine(gc));
  Print(Log::Text("final score ", gc.leftTeamScore, ":", gc.rightTeamScore, " (clock ", gc.TimeRemaining(), " s; ", how,
                  ")"));
}

std::string MatchReport::PlayersLine(const GameplayController& gc) const {
  std::string line;
  for (const auto& player : gc._playerGOList) {
    PlayerMotor* motor = MotorOf(player);
    Rigidbody2D* body = motor ? motor->Rigidbody() : nullptr;
    if (!body) continue;
    Vector2 p = body->position();
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s%s side at (%.2f, %.2f), tilted %.1f deg, %s", line.empty() ? "" : "; ",
                  motor->facingLeft ? "right" : "left", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(Mathf::DeltaAngle(0, body->rotation())),
                  motor->Grounded() ? "on its feet" : "off the ground");
    line += buf;
  }
  return line;
}

void MatchReport::ObservePlayers(const GameplayController& gc) {
  std::vector<uint64_t> ids;
  for (const auto& player : gc._playerGOList)
    if (player) ids.push_back(player->instanceId());
  if (ids != players_) {
    players_ = ids;
    standingFrames_ = 0;
    standingReported_ = false;
  }
  if (standingReported_ || players_.empty()) return;
  bool allStand = true;
  for (const auto& player : gc._playerGOList) {
    PlayerMotor* motor = MotorOf(player);
    Rigidbody2D* body = motor ? motor->Rigidbody() : nullptr;
    allStand = allStand && body && motor->Grounded() && body->velocity().magnitude() < 0.1f;
  }
  standingFrames_ = allStand ? standingFrames_ + 1 : 0;
  if (standingFrames_ < StandingFrames) return;
  standingReported_ = true;
  Print("players standing: " + PlayersLine(gc));
}

MatchReport::Outcome MatchReport::Observe() {
  GameplayController* gc = GameplayController::i;
  if (!gc) return sawMatch_ ? Outcome::Left : Outcome::Running;
  if (watched_.get() != gc) {
    watched_ = gc;
    sawMatch_ = true;
    lastState_.reset();
    endPanelOpened_ = false;
    endConnection_ = gc->Del_GameEnds.Subscribe([this] { endPanelOpened_ = true; });
  }
  if (!lastState_ || *lastState_ != gc->gameState) {
    lastState_ = gc->gameState;
    Print(Log::Text("match state ", GameStateName(gc->gameState), " (clock ", gc->TimeRemaining(), " s, score ",
                    gc->leftTeamScore, ":", gc->rightTeamScore, gc->isSuddenDeath ? ", sudden death" : "", ")"));
  }
  ObservePlayers(*gc);
  if (gc->gameState == GameState::Ended && endPanelOpened_) {
    PrintFinal(*gc, "match ended");
    return Outcome::Ended;
  }
  // Without players or without baskets nobody can score, so a tie after the clock, or the
  // wait for a ball that never lands, would last for ever.
  bool clockOut = gc->_useTimelimit && gc->_currentGameTime <= 0;
  bool noPlayers = gc->_playerGOList.empty();
  bool noBaskets = !gc->leftNetTarget && !gc->rightNetTarget;
  if (gc->gameState == GameState::Playing && (noPlayers || noBaskets) && (clockOut || gc->isSuddenDeath)) {
    PrintFinal(*gc, noPlayers ? "no players on the court: nothing can decide the match"
                              : "no baskets on the court: nothing can decide the match");
    return Outcome::Stalled;
  }
  return Outcome::Running;
}

}  // namespace slamvik
