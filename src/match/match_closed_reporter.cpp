#include "src/match/match_closed_reporter.h"

#include "src/match/gameplay_controller.h"
#include "src/profile/analytics_level.h"
#include "src/shell/analytics_controller.h"

namespace slamvik {

void MatchClosedReporter::OnApplicationQuit() {
  GameplayController* match = GetComponent<GameplayController>();
  if (!match || match->gameEndStasSaved) return;
  if (match->gameState == GameState::Idle || match->gameState == GameState::Ended) return;
  if (AnalyticsController* analytics = AnalyticsController::Current())
    analytics->LevelFinish(AnalyticsLevelOf(match->currentLevel.get()), AnalyticsController::GameResult::Game_Closed);
}

}  // namespace slamvik
