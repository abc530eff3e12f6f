#include "app/match_report.h"

#include "engine/core/log.h"
#include "src/match/gameplay_controller.h"

namespace slamvik {

void MatchReport::Print(const std::string& line) {
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
}

void MatchReport::PrintFinal(const GameplayController& gc, const char* how) {
  Print(Log::Text("final score ", gc.leftTeamScore, ":", gc.rightTeamScore, " (clock ", gc.TimeRemaining(), " s; ", how,
                  ")"));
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
  if (gc->gameState == GameState::Ended && endPanelOpened_) {
    PrintFinal(*gc, "match ended");
    return Outcome::Ended;
  }
  // Without players nobody can score, so a tie after the clock, or the wait for a ball that
  // never lands, would last for ever.
  bool clockOut = gc->_useTimelimit && gc->_currentGameTime <= 0;
  if (gc->gameState == GameState::Playing && gc->_playerGOList.empty() && (clockOut || gc->isSuddenDeath)) {
    PrintFinal(*gc, "no players on the court: nothing can decide the match");
    return Outcome::Stalled;
  }
  return Outcome::Running;
}

}  // namespace slamvik
