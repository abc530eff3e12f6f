/*
 * Counts the user's recorded matches at the end of a frame and turns the two counts into
 * difficulty for the registered computer players. ApplyRecentResults works from the counts alone,
 * so it can also be called without the tracker.
 */
#include "src/match/team_ai_controller.h"

#include "engine/core/random.h"
#include "src/match/ai_controller.h"
#include "src/profile/game_result_tracker.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

// The upper bound is excluded, so the draw is 0, 1 or 2, which are the three enum values.
void TeamAIController::AssignRandomPlayStyle() { playStyle = static_cast<AIPlayStyle>(Random::Range(0, 3)); }

Routine TeamAIController::DelaySetDifficultyModifiers() {
  co_await WaitForEndOfFrame{};
  int results = 0, userWins = 0;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (GameResultTracker* tracker = holder ? holder->gameResultTracker.get() : nullptr)
    for (const auto& r : tracker->gameResults) {
      ++results;
      if (r.opponentScore < r.userScore) ++userWins;
    }
  ApplyRecentResults(results, userWins);
}

void TeamAIController::ApplyRecentResults(int results, int userWins) {
  // Whole-number division: 4 results without a win give a loss part of 1 and a win part of 0,
  // while 3 wins in 4 give 0 for both. The check for no results also avoids dividing by zero.
  int lossPart = results > 0 ? (results - userWins) / results : 0;
  int winPart = results > 0 ? userWins / results : 1;
  if (lossPart > 0 && scaleTimersByLossRatio)
    for (float* t :
         {&downEasyLow, &downEasyHigh, &downHardLow, &downHardHigh, &upEasyLow, &upEasyHigh, &upHardLow, &upHardHigh})
      *t *= static_cast<float>(lossPart);
  for (const auto& ref : playerAIControllers) {
    AI_Controller* ai = ref;
    if (!ai) continue;
    // Set from the player's skill and not from its present difficulty, so repeated calls do not
    // build up.
    ai->SetDifficulty(static_cast<float>(winPart) * ai->AISkillLevel);
    if (scaleTimersByLossRatio) ai->SetControlTimers();
  }
}

}  // namespace slamvik
