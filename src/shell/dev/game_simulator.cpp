/*
 * Watches the current match until a ball is in play, reveals the panel once, and lets either
 * button write the score and end the match.
 */
#include "src/shell/dev/game_simulator.h"

#include "src/match/gameplay_controller.h"

namespace slamvik {

void GameSimulator::Update() {
  if (shown_) return;
  GameplayController* gc = GameplayController::Current();
  if (!gc || !gc->ballRef || gc->gameState != GameState::Playing) return;
  shown_ = true;
  if (panel) panel->SetActive(true);
}

void GameSimulator::SimGame(bool win) {
  GameplayController* gc = GameplayController::Current();
  if (!gc) return;
  gc->leftTeamScore = win ? 1 : 0;
  gc->rightTeamScore = win ? 0 : 1;
  // Both scores are set before this call, so the end of the match sees the final result.
  gc->SetGameState(GameState::Ended);
  if (panel) panel->SetActive(false);
}

}  // namespace slamvik
