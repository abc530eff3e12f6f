#include "src/profile/game_result_tracker.h"

#include "engine/core/log.h"

namespace slamvik {

void GameResultTracker::OnGameEnd(int aiLevel, int levelIndex, int userScore, int opponentScore) {
  Log::Info(Log::Text("match result ", aiLevel, ",", levelIndex, ",", userScore, ",", opponentScore,
                      " (the last results are not kept yet)"));
}

}  // namespace slamvik
